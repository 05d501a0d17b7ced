#include "common/config/ConfigRecords.h"
#include "common/config/TimeUnits.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

TEST(TimeUnits, ZoneTimesCapAt600Seconds) {
    const std::pair<int, int> shown[] = {{0, 0}, {12, 60}, {120, 600}, {121, 600}, {255, 600}};
    for (const auto& [raw, seconds] : shown) {
        EXPECT_EQ(config::ZoneTimeSeconds(static_cast<std::uint8_t>(raw)), seconds) << raw;
    }
    const std::pair<int, int> stored[] = {{0, 0},     {4, 0},     {7, 1},      {300, 60},
                                          {600, 120}, {604, 120}, {5000, 120}, {-5, 0}};
    for (const auto& [seconds, raw] : stored) {
        EXPECT_EQ(config::ZoneTimeRaw(seconds), raw) << seconds;
    }
}

TEST(TimeUnits, OtherFiveSecondFieldsHaveNoCapButTheByte) {
    EXPECT_EQ(config::FiveSecondSeconds(121), 605);
    EXPECT_EQ(config::FiveSecondSeconds(255), 1275);
    const std::pair<int, int> stored[] = {{0, 0}, {9, 1}, {600, 120}, {1275, 255}, {5000, 255}};
    for (const auto& [seconds, raw] : stored) {
        EXPECT_EQ(config::FiveSecondRaw(seconds), raw) << seconds;
    }
}

TEST(TimeUnits, PanelDatesCountDaysFrom2000) {
    EXPECT_EQ(config::PanelDate(0), QDate(2000, 1, 1));
    EXPECT_EQ(config::PanelDate(366), QDate(2001, 1, 1));  // 2000 is a leap year
    EXPECT_EQ(config::PanelDate(65535), QDate(2179, 6, 6));
    EXPECT_EQ(config::PanelDays(QDate(2026, 12, 13)), std::optional<std::uint16_t>(9843));
    EXPECT_EQ(config::PanelDays(QDate(1999, 12, 31)), std::nullopt);
    EXPECT_EQ(config::PanelDays(QDate(2179, 6, 7)), std::nullopt);
    EXPECT_EQ(config::PanelDays(QDate()), std::nullopt);
}

TEST(TimeUnits, PanelTimesAreMinutesAfterMidnight) {
    EXPECT_EQ(config::PanelTime(0), QTime(0, 0));  // midnight is a valid switch time
    EXPECT_EQ(config::PanelTime(1439), QTime(23, 59));
    EXPECT_FALSE(config::PanelTime(1440).isValid());
    EXPECT_FALSE(config::PanelTime(config::kSwitchTimeOff).isValid());
    EXPECT_EQ(config::PanelMinutes(QTime(0, 0)), 0);
    EXPECT_EQ(config::PanelMinutes(QTime(13, 45, 59)), 825);
    EXPECT_EQ(config::PanelMinutes(QTime()), config::kSwitchTimeOff);
}

}  // namespace
}  // namespace talvo
