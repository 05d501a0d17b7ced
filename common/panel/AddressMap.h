#pragma once

#include <cstdint>

namespace talvo::panel {

// The panel's memory as its configuration port presents it. Below 0x8000
// plain configuration memory; four special cells, each decided by an
// exchange's start address; then the command range, where the panel moves
// data between its mailbox and a device and never echoes.
inline constexpr std::uint16_t kClockAddress = 0x8000;
inline constexpr std::uint16_t kIdentityAddress = 0x8001;  // release, model
inline constexpr std::uint16_t kMailboxAddress = 0x8002;
inline constexpr std::uint16_t kLiveReadingsAddress = 0x8003;

inline constexpr std::uint16_t kCommandAddressFirst = 0xB000;
inline constexpr std::uint16_t kCommandAddressLast = 0xBFFF;
// Writes to 0xB000-0xB01F still wait for an echo.
inline constexpr std::uint16_t kUnansweredWriteFirst = 0xB020;

[[nodiscard]] constexpr bool IsCommandAddress(std::uint16_t address) {
    return address >= kCommandAddressFirst && address <= kCommandAddressLast;
}

}  // namespace talvo::panel
