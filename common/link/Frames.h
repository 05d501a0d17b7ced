#pragma once

#include "common/panel/AddressMap.h"

#include <array>
#include <cstdint>
#include <span>

namespace talvo::link {

enum class FrameCommand : std::uint8_t { Read = 0xF0, Write = 0x0F };

using FrameHeader = std::array<std::uint8_t, 6>;

// Command, start address and last offset (count - 1), low bytes first, then
// the checksum of those five bytes.
[[nodiscard]] FrameHeader BuildHeader(FrameCommand command, std::uint16_t address, int count);

// The console's echo test: the six bytes compared as text with ASCII letters
// folded to upper case.
[[nodiscard]] bool EchoMatches(std::span<const std::uint8_t> echo, const FrameHeader& header);

// The panel's address map, as the link's callers name it.
using panel::IsCommandAddress;
using panel::kClockAddress;
using panel::kCommandAddressFirst;
using panel::kCommandAddressLast;
using panel::kIdentityAddress;
using panel::kLiveReadingsAddress;
using panel::kMailboxAddress;
using panel::kUnansweredWriteFirst;

}  // namespace talvo::link
