#pragma once

#include <cstdint>

namespace talvo {

// Bit access on option bytes (zone `Opt`, module options, output functions),
// bit 0 the least significant.
[[nodiscard]] constexpr bool TestOptionBit(std::uint8_t value, int bit) {
    return ((value >> bit) & 1U) != 0;
}

constexpr void SetOptionBit(std::uint8_t& value, int bit, bool on) {
    const auto mask = static_cast<std::uint8_t>(1U << bit);
    value = static_cast<std::uint8_t>(on ? (value | mask) : (value & ~mask));
}

}  // namespace talvo
