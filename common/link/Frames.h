#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace talvo::link {

enum class FrameCommand : std::uint8_t { Read = 0xF0, Write = 0x0F };

using FrameHeader = std::array<std::uint8_t, 6>;

// Sum of the bytes modulo 256: the checksum of headers and of data.
[[nodiscard]] std::uint8_t ByteSum(std::span<const std::uint8_t> bytes);

// Command, start address and last offset (count - 1), low bytes first, then
// the checksum of those five bytes.
[[nodiscard]] FrameHeader BuildHeader(FrameCommand command, std::uint16_t address, int count);

// The console's echo test: the six bytes compared as text with ASCII letters
// folded to upper case.
[[nodiscard]] bool EchoMatches(std::span<const std::uint8_t> echo, const FrameHeader& header);

// Command addresses: the panel moves data between its mailbox and a device
// and never echoes.
inline constexpr std::uint16_t kCommandAddressFirst = 0xB000;
inline constexpr std::uint16_t kCommandAddressLast = 0xBFFF;
// Writes to 0xB000-0xB01F still wait for an echo.
inline constexpr std::uint16_t kUnansweredWriteFirst = 0xB020;

inline constexpr std::uint16_t kClockAddress = 0x8000;
inline constexpr std::uint16_t kIdentityAddress = 0x8001;
inline constexpr std::uint16_t kMailboxAddress = 0x8002;
inline constexpr std::uint16_t kLiveReadingsAddress = 0x8003;

[[nodiscard]] constexpr bool IsCommandAddress(std::uint16_t address) {
    return address >= kCommandAddressFirst && address <= kCommandAddressLast;
}

}  // namespace talvo::link
