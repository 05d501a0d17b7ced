#pragma once

#include <QString>

#include <cstdint>

namespace talvo::db {

// The 32-bit linear congruential generator of the access-code encoding
// (seed × 134775813 + 1); a draw below n is the high half of seed × n.
class AccessCodeGenerator {
public:
    explicit AccessCodeGenerator(std::uint32_t seed) : seed_(seed) {}
    [[nodiscard]] int drawBelow(int n);

private:
    std::uint32_t seed_;
};

// The code that stands for "no password" in COMUNE.DB.
inline constexpr int kNoPasswordCode = 739164;

// Encodes a plain code of at most 8 characters (codes up to 128) into the
// 16-character Togointo form; the seed is the code's length.
[[nodiscard]] QString EncodeAccessCode(const QString& plain);
// Decodes Togointo with seed `length`. Empty stays empty; the no-password
// code decodes to empty.
[[nodiscard]] QString DecodeAccessCode(const QString& stored, int length);

}  // namespace talvo::db
