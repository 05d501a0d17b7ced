#include "common/monitor/archive/ArchiveTime.h"
#include "common/monitor/archive/LogRecord.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <limits>

namespace talvo::monitor {
namespace {

TEST(LogRecord, EncodesTheFieldsLittleEndianWithZeroReserve) {
    const LogRecord record{36526.75, 3, 0x0102, -2};
    const LogRecordBytes bytes = EncodeLogRecord(record);

    const double time = 36526.75;
    std::array<std::uint8_t, 8> timeBytes{};
    std::memcpy(timeBytes.data(), &time, 8);  // the build machine is little-endian
    for (int i = 0; i < 8; ++i) EXPECT_EQ(bytes[i], timeBytes[i]) << "time byte " << i;
    const std::array<std::uint8_t, 16> rest{3,    0,    0,    0,    0x02, 0x01, 0, 0,
                                            0xFE, 0xFF, 0xFF, 0xFF, 0,    0,    0, 0};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(bytes[8 + i], rest[i]) << "byte " << 8 + i;
}

TEST(LogRecord, DecodeIgnoresTheReserveAndRoundTrips) {
    const LogRecord record{45000.125, 7, 57, 23};
    LogRecordBytes bytes = EncodeLogRecord(record);
    bytes[20] = 0xAB;
    bytes[23] = 0x01;
    EXPECT_EQ(DecodeLogRecord(bytes), record);
}

TEST(LogRecord, UsableOnlyWithPanelZeroToSevenAndAFiniteTime) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE((LogRecord{36526, 0, 0, 0}.usable()));
    EXPECT_TRUE((LogRecord{36526, 7, 0, 0}.usable()));
    EXPECT_FALSE((LogRecord{36526, -1, 0, 0}.usable()));
    EXPECT_FALSE((LogRecord{36526, 8, 0, 0}.usable()));
    EXPECT_FALSE((LogRecord{nan, 0, 0, 0}.usable()));
    EXPECT_FALSE((LogRecord{inf, 0, 0, 0}.usable()));
    EXPECT_FALSE((LogRecord{-inf, 0, 0, 0}.usable()));
}

struct EventTimeCase {
    std::uint16_t days;
    std::uint16_t minutes;
    QDateTime expected;
};

class PanelEventTimes : public ::testing::TestWithParam<EventTimeCase> {};

TEST_P(PanelEventTimes, CountFromTheFirstOfJanuary2000) {
    const EventTimeCase& c = GetParam();
    const double time = PanelEventTime(c.days, c.minutes);
    EXPECT_EQ(DateTimeOfArchiveTime(time), c.expected);
    EXPECT_EQ(ArchiveMilliseconds(time), ArchiveMilliseconds(ArchiveTimeOf(c.expected)));
}

INSTANTIATE_TEST_SUITE_P(
    LogRecord, PanelEventTimes,
    ::testing::Values(EventTimeCase{0, 0, {QDate(2000, 1, 1), QTime(0, 0)}},
                      EventTimeCase{0, 1439, {QDate(2000, 1, 1), QTime(23, 59)}},
                      EventTimeCase{366, 601, {QDate(2001, 1, 1), QTime(10, 1)}},
                      EventTimeCase{9478, 754, {QDate(2025, 12, 13), QTime(12, 34)}},
                      // Minutes that are no time of day: the day itself at 00:00.
                      EventTimeCase{9478, 1440, {QDate(2025, 12, 13), QTime(0, 0)}},
                      EventTimeCase{9478, 0xFFFF, {QDate(2025, 12, 13), QTime(0, 0)}}));

TEST(LogRecord, OfEventReadsHighBytesFirstAndKeepsCodeAndArgument) {
    // bytes 2..3 minutes 0x0263 = 611 (10:11), 4..5 days 0x2506 = 9478, code 57, argument 12
    const std::array<std::uint8_t, kEventRecordSize> event{0,    0,  0x02, 0x63, 0x25,
                                                           0x06, 57, 12,   31};
    const LogRecord record = LogRecordOfEvent(5, event);
    EXPECT_EQ(record.panel, 5);
    EXPECT_EQ(record.code, 57);
    EXPECT_EQ(record.argument, 12);
    EXPECT_EQ(DateTimeOfArchiveTime(record.time), QDateTime(QDate(2025, 12, 13), QTime(10, 11)));
}

TEST(LogRecord, TimeTextsOfViewerAndArchive) {
    const double time = PanelEventTime(9478, 7 * 60 + 5);
    EXPECT_EQ(ViewerTimeText(time), QStringLiteral("07:05 13/12/2025"));
    EXPECT_EQ(ArchiveTimeText(time), QStringLiteral("13/12/2025 07.05"));
    EXPECT_EQ(ArchiveTimeText(std::numeric_limits<double>::quiet_NaN()), QString());
}

}  // namespace
}  // namespace talvo::monitor
