#include "tests/fuzz/FuzzMutator.h"

#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>

namespace talvo::test {

int FuzzIterations(int base) {
    bool ok = false;
    const int scale = qEnvironmentVariableIntValue("TALVO_FUZZ_SCALE", &ok);
    return ok && scale > 0 ? base * scale : base;
}

std::uint64_t FuzzSeed() {
    bool ok = false;
    const qulonglong seed = qEnvironmentVariable("TALVO_FUZZ_SEED").toULongLong(&ok, 0);
    return ok ? seed : 0x7A1B0F022026ull;
}

std::uint64_t FuzzMutator::next() {
    // splitmix64: tiny, fast and of good enough quality for test inputs.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int FuzzMutator::below(int bound) {
    return bound <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(bound));
}

Bytes FuzzMutator::randomBytes(int maximumLength) {
    Bytes bytes(static_cast<std::size_t>(below(maximumLength + 1)));
    for (std::uint8_t& b : bytes) b = byte();
    return bytes;
}

Bytes FuzzMutator::mutate(Bytes input, std::span<const Bytes> seeds, int maximumEdits) {
    const int edits = 1 + below(maximumEdits);
    for (int edit = 0; edit < edits; ++edit) {
        const auto size = static_cast<int>(input.size());
        const auto at = static_cast<std::ptrdiff_t>(below(size + 1));
        switch (below(9)) {
            case 0:  // flip one bit
                if (size > 0) input[static_cast<std::size_t>(below(size))] ^= 1u << below(8);
                break;
            case 1:  // replace a byte
                if (size > 0) input[static_cast<std::size_t>(below(size))] = byte();
                break;
            case 2: {  // insert random bytes
                const Bytes extra = randomBytes(8);
                input.insert(input.begin() + at, extra.begin(), extra.end());
                break;
            }
            case 3: {  // delete a range
                const auto length = std::min<std::ptrdiff_t>(1 + below(8), size - at);
                input.erase(input.begin() + at, input.begin() + at + length);
                break;
            }
            case 4: {  // repeat a range
                if (size == 0) break;
                const auto from = static_cast<std::ptrdiff_t>(below(size));
                const auto length = std::min<std::ptrdiff_t>(1 + below(16), size - from);
                const Bytes copy(input.begin() + from, input.begin() + from + length);
                input.insert(input.begin() + at, copy.begin(), copy.end());
                break;
            }
            case 5: {  // splice: our head, another seed's tail
                if (seeds.empty()) break;
                const Bytes& other = seeds[static_cast<std::size_t>(below(int(seeds.size())))];
                const auto from = static_cast<std::ptrdiff_t>(below(int(other.size()) + 1));
                input.resize(static_cast<std::size_t>(at));
                input.insert(input.end(), other.begin() + from, other.end());
                break;
            }
            case 6:  // truncate
                input.resize(static_cast<std::size_t>(at));
                break;
            case 7: {  // a token of the format
                if (dictionary_.empty()) break;
                const Bytes& token =
                    dictionary_[static_cast<std::size_t>(below(int(dictionary_.size())))];
                input.insert(input.begin() + at, token.begin(), token.end());
                break;
            }
            default:  // an arithmetic nudge, as checksums and counts see
                if (size > 0)
                    input[static_cast<std::size_t>(below(size))] +=
                        static_cast<std::uint8_t>(below(5) - 2);
                break;
        }
    }
    return input;
}

Bytes FuzzMutator::nextCase(std::span<const Bytes> seeds, int maximumRandomLength) {
    const int choice = below(16);
    if (seeds.empty() || choice == 0) return randomBytes(maximumRandomLength);
    const Bytes& seed = seeds[static_cast<std::size_t>(below(int(seeds.size())))];
    if (choice == 1) return seed;
    return mutate(seed, seeds);
}

Bytes ToBytes(const QByteArray& text) { return Bytes(text.begin(), text.end()); }

QByteArray ToByteArray(std::span<const std::uint8_t> bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

std::ostream& operator<<(std::ostream& out, const FuzzCase& fuzzCase) {
    out << "case " << fuzzCase.number << " (" << fuzzCase.bytes.size() << " bytes): ";
    for (std::uint8_t b : fuzzCase.bytes) {
        if (b >= 0x20 && b < 0x7F && b != '\\') {
            out << static_cast<char>(b);
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", b);
            out << hex;
        }
    }
    return out;
}

}  // namespace talvo::test
