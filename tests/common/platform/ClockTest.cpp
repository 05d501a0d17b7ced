#include "common/platform/Clock.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(VirtualClock, SleepsAdvanceTimeAndAreRecorded) {
    talvo::VirtualClock clock;
    const auto start = clock.now();
    const QDateTime wall = clock.currentDateTime();
    clock.sleep(50ms);
    clock.advance(1000ms);
    clock.sleep(200ms);
    EXPECT_EQ(clock.now() - start, 1250ms);
    EXPECT_EQ(wall.msecsTo(clock.currentDateTime()), 1250);
    ASSERT_EQ(clock.sleeps().size(), 2u);
    EXPECT_EQ(clock.totalSlept(), 250ms);
}
