#pragma once

#include "common/link/LinkParams.h"
#include "common/link/SerialPort.h"

#include <cstdint>
#include <span>

namespace talvo::link {

// Block exchanges and range transfers with the panel's memory. Every wait
// goes through the port's clock, every pause through params.clock.

// count 1-18: one read exchange with its retries.
bool ReadBlock(std::uint16_t address, int count, TComm& port, std::span<std::uint8_t> destination,
               const LinkParams& params);
// count 1-6000: one write exchange with its retries.
bool WriteBlock(std::uint16_t address, int count, std::span<const std::uint8_t> source, TComm& port,
                const LinkParams& params);

// Any count, split into blocks by model and address; progress Advance per block.
bool ReadRange(std::uint16_t address, int count, std::span<std::uint8_t> destination, TComm& port,
               const LinkParams& params);
bool WriteRange(std::uint16_t address, int count, std::span<const std::uint8_t> source, TComm& port,
                const LinkParams& params);

// Length of the next block of a range at `address` with `remaining` bytes left.
[[nodiscard]] int ReadBlockLength(std::uint16_t address, int remaining, std::uint8_t panelType);
[[nodiscard]] int WriteBlockLength(std::uint16_t address, int remaining, std::uint8_t panelType);

// The echo limit of a read block, in the port's whole-second rule.
[[nodiscard]] int ReadEchoLimitSeconds(int count);
inline constexpr int kWriteEchoLimitSeconds = 4;

}  // namespace talvo::link
