#pragma once

#include <cstdint>

namespace talvo::panel {

// What the panel's configuration port speaks, as indices of the port record
// (the line settings of common/link turn them into a real line). A program's
// port record starts from these values.
struct LineSettings {
    std::uint8_t baudIndex = 6;      // 9600 baud
    std::uint8_t parityIndex = 2;    // even
    std::uint8_t dataBitsIndex = 4;  // 8 bits
    std::uint8_t stopBitsIndex = 0;  // 1 stop bit
    std::uint8_t flowIndex = 0;      // kept, but changes nothing
    std::uint16_t inputQueueSize = 2048;
    std::uint16_t outputQueueSize = 2048;
};

// Where and how patiently a program talks to the panel until its settings
// say otherwise.
inline constexpr std::int32_t kDefaultComPort = 2;  // n of COMn
inline constexpr int kDefaultAttempts = 3;          // per block
inline constexpr int kDefaultPauseMs = 50;          // after each read attempt

}  // namespace talvo::panel
