// How soon a change on the panel reaches the alert path, whatever else the
// port is doing, counted in ticks of virtual time against the simulator's
// own RS-485 line.
#include "tests/common/monitor/poll/AlarmSituations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace talvo::test {
namespace {

using monitor::PortCondition;
using monitor::PortState;
using panelsim::Condition;
using std::chrono::milliseconds;

class AlarmLatency : public ::testing::TestWithParam<Situation> {};

// The alarm is raised right after each of a dozen ticks in turn, so that it
// meets every step of the sequence; the tick it was raised in counts whole.
TEST_P(AlarmLatency, StaysWithinTheGoalAtEveryStepOfTheSequence) {
    const Situation& situation = GetParam();
    std::vector<milliseconds> latencies;
    for (int offset = 0; offset < 12; ++offset) {
        LinePollFixture f;
        f.monitor(0, 1, situation.ringEvents);
        ASSERT_TRUE(situation.enter(f)) << situation.name;
        for (int i = 0; i < offset; ++i) {
            if (situation.keepGoing) situation.keepGoing(f);
            f.ticks(1);
        }
        ASSERT_TRUE(situation.during(f.poller->slot(0)))
            << "offset " << offset << ": state " << static_cast<int>(f.poller->slot(0).state);
        f.alerts.clear();
        ASSERT_TRUE(f.set(1, Condition::Alarm, 5));
        const int raisedAfter = f.ticked;
        ASSERT_GE(f.ticksUntil(
                      [&] {
                          if (situation.keepGoing) situation.keepGoing(f);
                          return !f.alerts.empty();
                      },
                      100),
                  0);
        ASSERT_EQ(f.alerts.size(), 1u);
        EXPECT_EQ(f.alerts[0].events[0], 0x10) << "zone 5 in alarm";
        latencies.push_back(f.tick * (f.alerts[0].tick - raisedAfter + 1));
    }
    std::sort(latencies.begin(), latencies.end());
    const milliseconds median = latencies[latencies.size() / 2];
    EXPECT_LE(median, kMedianGoal) << situation.name;
    EXPECT_LE(latencies.back(), kWorstGoal) << situation.name;
}

INSTANTIATE_TEST_SUITE_P(Poll, AlarmLatency, ::testing::ValuesIn(Situations()),
                         [](const auto& test) { return std::string(test.param.name); });

// The sequences still get done between the status reads.
TEST(AlarmLatency, TheLogPassesEndWholeWithStatusReadsBetweenTheirSteps) {
    LinePollFixture f;
    f.monitor(0, 1, kRingEvents);
    ASSERT_TRUE(EnterFirstPass(f));
    ASSERT_TRUE(f.set(1, Condition::Alarm, 2));
    ASSERT_GE(f.ticksUntil([&] { return f.poller->slot(0).state == PortState::Idle; }), 0);
    // Fifty ring positions, whether the alarm's own record took the place
    // of the oldest before or after the pass read it.
    EXPECT_EQ(f.archive.appended.size(), static_cast<std::size_t>(kRingEvents));
    ASSERT_EQ(f.alerts.size(), 1u);

    f.flags.BackLogging = 0;
    ASSERT_TRUE(EnterForegroundRead(f));
    int shown = 0;
    ASSERT_GE(f.ticksUntil([&] {
        if (f.poller->takeShownRecord(0)) ++shown;
        return f.poller->cursor(0).fgComplete;
    }),
              0);
    EXPECT_EQ(shown, 50);
    // One status read between two steps of the log pass.
    const auto exchanges = SimulatedLine::ExchangesIn(f.lineOf(1).written());
    const auto statusReads = std::count_if(exchanges.begin(), exchanges.end(), [](const auto& e) {
        return e.isRead && e.address == 0;
    });
    const auto mailbox = std::count_if(exchanges.begin(), exchanges.end(),
                                       [](const auto& e) { return e.address != 0 || !e.isRead; });
    EXPECT_GE(mailbox, 3 * 50);
    EXPECT_GE(statusReads, mailbox * 9 / 10);
}

TEST(AlarmLatency, AnAlarmAndAFaultAtOnceOnTwoPanelsAreBothReported) {
    LinePollFixture f;
    f.monitor(0, 1);
    f.monitor(3, 4);
    f.ticks(10);
    ASSERT_TRUE(f.set(1, Condition::Alarm, 8));
    ASSERT_TRUE(f.set(4, Condition::ZoneFault, 3));
    const int raisedAfter = f.ticked;
    ASSERT_GE(f.ticksUntil([&] { return f.alerts.size() >= 2; }, 100), 0);
    f.ticks(10);
    ASSERT_EQ(f.alerts.size(), 2u);
    for (const auto& alert : f.alerts) {
        EXPECT_LE(f.tick * (alert.tick - raisedAfter + 1), kWorstGoal);
        if (alert.panel == 0) {
            EXPECT_EQ(alert.events, (monitor::NewEventFlags{0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        } else {
            EXPECT_EQ(alert.panel, 3);
            EXPECT_EQ(alert.events, (monitor::NewEventFlags{0, 0, 0, 0, 0, 0, 0x04, 0, 0, 0}));
        }
    }
}

TEST(AlarmLatency, APreAlarmBesideAnAlarmThenItsAlarmAreOneEventEach) {
    LinePollFixture f;
    f.monitor(0, 1);
    f.ticks(10);
    ASSERT_TRUE(f.set(1, Condition::Alarm, 1));
    f.ticks(10);
    ASSERT_EQ(f.alerts.size(), 1u);
    EXPECT_EQ(f.alerts[0].events, (monitor::NewEventFlags{0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    ASSERT_TRUE(f.set(1, Condition::PreAlarm, 2));
    f.ticks(10);
    ASSERT_EQ(f.alerts.size(), 2u);
    EXPECT_EQ(f.alerts[1].events, (monitor::NewEventFlags{0, 0, 0, 0x02, 0, 0, 0, 0, 0, 0}))
        << "a pre-alarm only, no alarm of zone 2";

    ASSERT_TRUE(f.set(1, Condition::Alarm, 2));
    f.ticks(10);
    ASSERT_EQ(f.alerts.size(), 3u);
    EXPECT_EQ(f.alerts[2].events, (monitor::NewEventFlags{0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0}))
        << "zone 2 going into alarm is an alarm";
}

TEST(AlarmLatency, ADamagedReplyDuringAnAlarmIsAskedAgainWithoutALinkFault) {
    LinePollFixture f;
    f.monitor(0, 1);
    f.ticks(10);
    ASSERT_EQ(f.poller->slot(0).condition, PortCondition::Answering);
    ASSERT_TRUE(f.set(1, Condition::Alarm, 3));
    // Two stray bytes ahead of the next answer: its echo is wrong.
    f.lineOf(1).injectWithNextWrite({0x55, 0xAA});
    const int raisedAfter = f.ticked;
    ASSERT_GE(f.ticksUntil([&] { return !f.alerts.empty(); }, 100), 0);
    EXPECT_LE(f.tick * (f.alerts[0].tick - raisedAfter + 1), kWorstGoal);
    EXPECT_EQ(f.alerts[0].events[0], 0x04);
    f.ticks(10);
    EXPECT_EQ(f.poller->slot(0).condition, PortCondition::Answering);
    EXPECT_EQ(f.poller->status(0)[22] & 0x20, 0) << "no link fault shown";
    EXPECT_TRUE(f.poller->takeNotices().empty());
}

}  // namespace
}  // namespace talvo::test
