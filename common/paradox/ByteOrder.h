#pragma once

#include <QByteArray>

#include <cstdint>
#include <span>

namespace talvo::paradox {

using ByteView = std::span<const std::uint8_t>;

inline ByteView ViewOf(const QByteArray& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}

// Headers, block headers and memo pointers are little-endian; the caller has
// checked that the bytes are there.
inline std::uint16_t LittleU16(ByteView bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

inline std::int16_t LittleI16(ByteView bytes, std::size_t at) {
    return static_cast<std::int16_t>(LittleU16(bytes, at));
}

inline std::uint32_t LittleU32(ByteView bytes, std::size_t at) {
    return static_cast<std::uint32_t>(LittleU16(bytes, at)) |
           (static_cast<std::uint32_t>(LittleU16(bytes, at + 2)) << 16);
}

// Field data is big-endian.
inline std::uint64_t BigUnsigned(ByteView bytes) {
    std::uint64_t value = 0;
    for (const std::uint8_t byte : bytes) value = (value << 8) | byte;
    return value;
}

inline bool AllZero(ByteView bytes) {
    for (const std::uint8_t byte : bytes)
        if (byte != 0) return false;
    return true;
}

}  // namespace talvo::paradox
