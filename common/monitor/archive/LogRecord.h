#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace talvo::monitor {

inline constexpr int kLogRecordSize = 24;

// One record of the event archive `Data\Logger.Dat`, 24 bytes little-endian:
// time (IEEE double, days since 30 December 1899 with the time of day as
// fraction), panel index, event code, event argument (each signed 32-bit),
// four reserved bytes written as zero and ignored on reading.
struct LogRecord {
    double time = 0;
    std::int32_t panel = 0;
    std::int32_t code = 0;
    std::int32_t argument = 0;

    // A record that names no panel 0..7 or has no finite time cannot be shown
    // or compared: every reader of the archive skips it.
    [[nodiscard]] bool usable() const;

    friend bool operator==(const LogRecord&, const LogRecord&) = default;
};

using LogRecordBytes = std::array<std::uint8_t, kLogRecordSize>;

[[nodiscard]] LogRecordBytes EncodeLogRecord(const LogRecord& record);
[[nodiscard]] LogRecord DecodeLogRecord(std::span<const std::uint8_t, kLogRecordSize> bytes);

// The panel's event record as the monitor reads it from the mailbox (bytes
// 2..3 minutes, 4..5 days, each high byte first; byte 6 code, byte 7
// argument), turned into the archive record of `panel`.
inline constexpr int kEventRecordSize = 9;
inline constexpr std::uint8_t kEmptyRingSlotCode = 255;
[[nodiscard]] LogRecord LogRecordOfEvent(int panel,
                                         std::span<const std::uint8_t, kEventRecordSize> event);

}  // namespace talvo::monitor
