#include "console/log/LoggedEvent.h"

#include <gtest/gtest.h>

namespace talvo::console {
namespace {

config::Tag_Eventi EmptyArea() {
    config::Tag_Eventi area{};
    for (auto& slot : area) slot.Evento = config::kEmptyEventCode;
    return area;
}

TEST(PanelEventDateTime, DaysAndMinutesFrom2000) {
    struct Case {
        std::uint16_t days, minutes;
        QDateTime expected;
    };
    const Case cases[] = {
        {0, 0, QDateTime(QDate(2000, 1, 1), QTime(0, 0))},
        {1858, 14 * 60 + 5, QDateTime(QDate(2005, 2, 1), QTime(14, 5))},
        {1858, 1439, QDateTime(QDate(2005, 2, 1), QTime(23, 59))},
        // No time of day: the day at 00:00, as the monitor's archive counts it.
        {1858, 1440, QDateTime(QDate(2005, 2, 1), QTime(0, 0))},
        {1858, 0xFFFF, QDateTime(QDate(2005, 2, 1), QTime(0, 0))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PanelEventDateTime(c.days, c.minutes), c.expected) << c.days << " " << c.minutes;
}

TEST(EventsOfImage, SlotCountFollowsTheFirmware) {
    config::Tag_Eventi area = EmptyArea();
    area[3] = {600, 10, 0, 4};
    area[60] = {601, 10, 32, 12};
    area[999] = {602, 10, 5, 0};

    const auto old = EventsOfImage(area, QStringLiteral("1.2"));
    ASSERT_EQ(old.size(), 1U);
    EXPECT_EQ(old[0], (LoggedEvent{0, 4, PanelEventDateTime(10, 600)}));

    const auto large = EventsOfImage(area, QStringLiteral("1.3"));
    ASSERT_EQ(large.size(), 3U);
    EXPECT_EQ(large[1], (LoggedEvent{32, 12, PanelEventDateTime(10, 601)}));
    EXPECT_EQ(large[2].code, 5);
}

TEST(EventsToAppend, FromTheFirstNewerToTheEnd) {
    const QDateTime t0(QDate(2005, 2, 1), QTime(10, 0));
    const std::vector<LoggedEvent> events = {
        {1, 0, t0}, {2, 0, t0.addSecs(60)}, {3, 0, t0.addSecs(120)}, {4, 0, t0.addSecs(30)}};
    struct Case {
        std::optional<QDateTime> last;
        std::size_t expectedFirst;
    };
    const Case cases[] = {
        {std::nullopt, 0},
        {t0.addSecs(-1), 0},
        {t0, 1},
        // Rows after the first newer one go too, even an older one.
        {t0.addSecs(60), 2},
        {t0.addSecs(120), 4},
    };
    for (const Case& c : cases) {
        const auto newer = EventsToAppend(events, c.last);
        EXPECT_EQ(newer.size(), events.size() - c.expectedFirst);
        if (!newer.empty()) {
            EXPECT_EQ(newer.front(), events[c.expectedFirst]);
        }
    }
}

TEST(WholeDays, FromMidnightToTheLastMinute) {
    const MomentRange range = WholeDays(QDate(2005, 2, 1), QDate(2005, 2, 1));
    EXPECT_EQ(range.from, QDateTime(QDate(2005, 2, 1), QTime(0, 0)));
    EXPECT_EQ(range.to, QDateTime(QDate(2005, 2, 1), QTime(23, 59)));
}

}  // namespace
}  // namespace talvo::console
