#pragma once

#include <QString>

#include <cstdint>

namespace talvo::link {

// Line-error flag values as the port reports them.
namespace LineError {
inline constexpr std::uint32_t ReceiveQueueOverflow = 0x0001;
inline constexpr std::uint32_t ReceiveOverrun = 0x0002;
inline constexpr std::uint32_t ReceiveParity = 0x0004;
inline constexpr std::uint32_t ReceiveFraming = 0x0008;
inline constexpr std::uint32_t BreakDetected = 0x0010;
inline constexpr std::uint32_t TxQueueFull = 0x0100;
inline constexpr std::uint32_t ModeUnsupported = 0x8000;
}  // namespace LineError

// The last-error text for a line-error code; a code outside the table gives
// "General error <code> ".
[[nodiscard]] QString LineErrorText(std::uint32_t code);

}  // namespace talvo::link
