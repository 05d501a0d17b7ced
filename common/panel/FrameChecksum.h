#pragma once

#include <cstdint>
#include <numeric>
#include <span>

namespace talvo::panel {

// Sum of the bytes modulo 256: the checksum of a frame's header and of its
// data, on either side of the line.
[[nodiscard]] constexpr std::uint8_t FrameChecksum(std::span<const std::uint8_t> bytes) {
    return static_cast<std::uint8_t>(std::accumulate(bytes.begin(), bytes.end(), 0u));
}

}  // namespace talvo::panel
