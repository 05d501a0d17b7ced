#pragma once

#include <QByteArray>

#include <cstdint>
#include <ostream>
#include <span>
#include <vector>

namespace talvo::test {

using Bytes = std::vector<std::uint8_t>;

// How many cases a fuzz test runs: `base`, times $TALVO_FUZZ_SCALE when set
// (a longer local run), so a CI run stays within seconds.
[[nodiscard]] int FuzzIterations(int base);
// The generator's seed: fixed, unless $TALVO_FUZZ_SEED asks for another.
[[nodiscard]] std::uint64_t FuzzSeed();

// A small deterministic mutator: byte flips, inserts, deletes, repeats,
// splices of valid seeds, dictionary tokens and random lengths. Its own
// arithmetic instead of <random>'s distributions keeps the cases the same on
// every standard library, so a failing case number reproduces anywhere.
class FuzzMutator {
public:
    explicit FuzzMutator(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next();
    // Uniform in [0, bound); 0 when bound <= 0.
    int below(int bound);
    bool oneIn(int chances) { return below(chances) == 0; }
    std::uint8_t byte() { return static_cast<std::uint8_t>(next()); }
    [[nodiscard]] Bytes randomBytes(int maximumLength);

    // Tokens worth inserting for the format at hand ("=", "\r\n", a header...).
    void setDictionary(std::vector<Bytes> tokens) { dictionary_ = std::move(tokens); }

    // 1 to `maximumEdits` random edits of `input`; splices take their
    // material from `seeds`.
    [[nodiscard]] Bytes mutate(Bytes input, std::span<const Bytes> seeds, int maximumEdits = 4);
    // The next case: mostly a mutated seed, sometimes a seed as it is,
    // sometimes plain random bytes.
    [[nodiscard]] Bytes nextCase(std::span<const Bytes> seeds, int maximumRandomLength = 64);

private:
    std::uint64_t state_;
    std::vector<Bytes> dictionary_;
};

[[nodiscard]] Bytes ToBytes(const QByteArray& text);
[[nodiscard]] QByteArray ToByteArray(std::span<const std::uint8_t> bytes);
// A case as failure messages show it ("case 17 (3 bytes): \x0f\x10A"); only
// formatted when a check fails, so large inputs cost nothing on success.
struct FuzzCase {
    int number = 0;
    std::span<const std::uint8_t> bytes;
};
std::ostream& operator<<(std::ostream& out, const FuzzCase& fuzzCase);

}  // namespace talvo::test
