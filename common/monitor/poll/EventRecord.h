#pragma once

#include <QDateTime>

#include <array>
#include <cstdint>

namespace talvo::monitor {

// One event of a panel's ring as the mailbox hands it out: bytes 2..3
// minutes since midnight and 4..5 days since 1 January 2000 (high byte
// first), 6 the code (255: empty slot), 7 the argument, 8 the ring index
// (0xAA while the panel has not served the request yet).
struct EventRecord {
    std::array<std::uint8_t, 9> bytes{};

    static constexpr std::uint8_t kEmptyCode = 255;
    static constexpr std::uint8_t kNotServed = 0xAA;

    [[nodiscard]] int minutes() const { return bytes[2] << 8 | bytes[3]; }
    [[nodiscard]] int days() const { return bytes[4] << 8 | bytes[5]; }
    [[nodiscard]] std::uint8_t code() const { return bytes[6]; }
    [[nodiscard]] std::uint8_t argument() const { return bytes[7]; }
    [[nodiscard]] std::uint8_t ringIndex() const { return bytes[8]; }
    [[nodiscard]] bool empty() const { return code() == kEmptyCode; }

    friend bool operator==(const EventRecord&, const EventRecord&) = default;
};

// 1 January 2000 plus the days plus the minutes; minutes past the end of the
// day (1440 or more) give that day at 00:00.
[[nodiscard]] QDateTime EventTime(const EventRecord& record);

}  // namespace talvo::monitor
