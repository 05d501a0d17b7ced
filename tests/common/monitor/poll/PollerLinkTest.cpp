#include "tests/common/monitor/poll/PollFixture.h"
#include "tests/support/TestFolders.h"

#include "common/platform/IniFile.h"
#include "common/platform/UserSettings.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace talvo::test {
namespace {

using monitor::PortCondition;
using monitor::PortState;
namespace poll_text = monitor::poll_text;

constexpr std::uint8_t kStatusRead = 0xF0;

TEST(PollerLink, OpensThePortAndPollsTheStatusEvery400Ms) {
    PollFixture fixture;
    FakeRs485Panel& panel = fixture.monitor(0, 3);
    panel.status[20] = 0x20;  // night mode
    panel.status[43] = 0x77;  // enters the sum only
    fixture.ticks(1);
    ASSERT_TRUE(panel.lineOpen());
    ASSERT_EQ(panel.frames.size(), 1u);
    EXPECT_EQ(panel.frames[0], (std::vector<std::uint8_t>{0xF0, 0x00, 0x00, 0x2B, 0x00, 0x1B}));
    fixture.ticks(1);
    EXPECT_TRUE(fixture.poller->slot(2).ok);
    EXPECT_EQ(fixture.poller->slot(2).state, PortState::Idle);
    EXPECT_EQ(fixture.poller->status(0)[20], 0x20);
    EXPECT_EQ(fixture.poller->slot(2).condition, PortCondition::Answering);

    fixture.ticks(fixture.ticksIn(std::chrono::seconds(2)) - 2);
    EXPECT_EQ(panel.framesAt(kStatusRead, 0x0000), 5);
    EXPECT_TRUE(fixture.notices().empty()) << "a first good answer is no news";
    EXPECT_EQ(fixture.panels[0].Com, 3);
}

TEST(PollerLink, AReplyOneByteShortIsNeverReadAndFaultsTheLinkAfterSixSeconds) {
    PollFixture fixture;
    FakeRs485Panel& panel = fixture.monitor(1, 1);
    panel.shortBy = 1;
    const int sixSeconds = fixture.ticksIn(std::chrono::seconds(6));
    fixture.ticks(1);  // the request
    fixture.ticks(sixSeconds - 1);
    EXPECT_EQ(fixture.poller->slot(0).state, PortState::AwaitStatus);
    EXPECT_EQ(fixture.poller->status(1)[22], 0);
    EXPECT_TRUE(fixture.recoloured.empty());

    fixture.ticks(1);
    EXPECT_EQ(fixture.poller->slot(0).state, PortState::Idle);
    EXPECT_FALSE(fixture.poller->slot(0).ok);
    EXPECT_EQ(fixture.poller->status(1)[22], 0x24);
    EXPECT_EQ(fixture.recoloured, std::vector<int>{1});
    EXPECT_EQ(fixture.poller->slot(0).condition, PortCondition::NoReply);
    EXPECT_EQ(fixture.notices(), (std::vector<monitor::PollNotice>{{1, 2, poll_text::kNoReply}}));

    // Still silent: no second notice; answering again is news.
    fixture.ticks(2 * sixSeconds + 2);
    EXPECT_EQ(fixture.noticesWith(poll_text::kNoReply), 1);
    panel.shortBy = 0;
    fixture.ticks(sixSeconds + 4);
    EXPECT_TRUE(fixture.poller->slot(0).ok);
    EXPECT_EQ(fixture.poller->status(1)[22], 0);
    EXPECT_EQ(fixture.noticesWith(poll_text::kAnswering), 1);
}

TEST(PollerLink, ADamagedStatusReplyIsDroppedAndAskedForAgainOnTheNextTick) {
    PollFixture fixture;
    FakeRs485Panel& panel = fixture.monitor(0, 1);
    panel.status[19] = 0x01;
    fixture.ticks(2);
    ASSERT_EQ(fixture.poller->status(0)[19], 0x01);
    fixture.alerts.clear();
    panel.status[19] = 0x03;
    panel.badSumAt = {0x0000};
    ASSERT_GE(fixture.ticksUntil([&] { return !fixture.poller->slot(0).ok; }, 10), 0);
    EXPECT_EQ(fixture.poller->status(0)[19], 0x01) << "the damaged reply is not taken";
    EXPECT_TRUE(fixture.alerts.empty());

    panel.badSumAt.clear();
    const int polls = panel.framesAt(kStatusRead, 0x0000);
    fixture.ticks(1);
    EXPECT_EQ(panel.framesAt(kStatusRead, 0x0000), polls + 1) << "asked again at once";
    fixture.ticks(1);
    EXPECT_EQ(fixture.poller->status(0)[19], 0x03);
    ASSERT_EQ(fixture.alerts.size(), 1u);
    EXPECT_EQ(fixture.alerts[0].second[9], 0x02);
    EXPECT_EQ(fixture.poller->slot(0).condition, PortCondition::Answering);
    EXPECT_EQ(fixture.poller->status(0)[22], 0);
    EXPECT_TRUE(fixture.notices().empty()) << "one damaged reply is no lost link";
}

TEST(PollerLink, ThreeDamagedStatusRepliesInARowAreALostLink) {
    PollFixture fixture;
    FakeRs485Panel& panel = fixture.monitor(0, 1);
    fixture.ticks(2);
    panel.badSumAt = {0x0000};
    const int polls = panel.framesAt(kStatusRead, 0x0000);
    ASSERT_GE(fixture.ticksUntil(
                  [&] { return fixture.poller->slot(0).condition == PortCondition::NoReply; }, 20),
              0);
    EXPECT_EQ(panel.framesAt(kStatusRead, 0x0000), polls + 3);
    EXPECT_EQ(fixture.poller->status(0)[22], 0x24);
    EXPECT_EQ(fixture.notices(), (std::vector<monitor::PollNotice>{{1, 1, poll_text::kNoReply}}));

    // Still damaged: polled at the usual pace, no second notice.
    fixture.ticks(fixture.ticksIn(std::chrono::seconds(4)));
    EXPECT_EQ(panel.framesAt(kStatusRead, 0x0000), polls + 3 + 10);
    EXPECT_EQ(fixture.noticesWith(poll_text::kNoReply), 1);
    panel.badSumAt.clear();
    fixture.ticks(8);
    EXPECT_EQ(fixture.poller->slot(0).condition, PortCondition::Answering);
    EXPECT_EQ(fixture.noticesWith(poll_text::kAnswering), 1);
}

TEST(PollerLink, NewEventsReachTheAlertPathOnce) {
    PollFixture fixture;
    FakeRs485Panel& panel = fixture.monitor(4, 2);
    fixture.ticks(2);
    ASSERT_TRUE(fixture.alerts.empty());
    fixture.recoloured.clear();
    panel.status[1] = 0x04;  // zone 3 in alarm
    panel.status[20] = 0x08;
    panel.status[23] = 0x04;
    fixture.ticks(6);
    ASSERT_EQ(fixture.alerts.size(), 1u);
    EXPECT_EQ(fixture.alerts[0].first, 4);
    EXPECT_EQ(fixture.alerts[0].second[0], 0x04);
    EXPECT_EQ(fixture.recoloured, std::vector<int>{4});
}

TEST(PollerLink, APreAlarmAloneRepaintsTheTree) {
    PollFixture fixture;
    FakeRs485Panel& panel = fixture.monitor(0, 1);
    fixture.ticks(2);
    fixture.recoloured.clear();
    panel.status[20] = 0x10;
    panel.status[23] = 0x01;
    fixture.ticks(4);
    EXPECT_EQ(fixture.recoloured, std::vector<int>{0});
    ASSERT_EQ(fixture.alerts.size(), 1u);
    EXPECT_EQ(fixture.alerts[0].second[3], 0x01);
}

struct RefusalCase {
    const char* name;
    link::OpenFailure failure;
    PortCondition condition;
    int text;
};

class OpenRefused : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(OpenRefused, KeepsTheComSaysWhyOnceAndRetriesEveryTwoSeconds) {
    PollFixture fixture;
    FakeRs485Panel& panel = fixture.panelOn(2);
    panel.refuseOpen = GetParam().failure;
    fixture.monitor(5, 2);
    fixture.ticks(1);
    EXPECT_EQ(panel.opens(), 1);
    EXPECT_EQ(fixture.poller->slot(1).condition, GetParam().condition);
    EXPECT_EQ(fixture.poller->slot(1).state, PortState::Open);
    EXPECT_EQ(fixture.poller->status(5)[22], 0x24) << "the panel shows the link fault";
    EXPECT_EQ(fixture.panels[5].Com, 2) << "one failed open does not erase the setting";

    fixture.ticks(fixture.ticksIn(std::chrono::seconds(6)));
    EXPECT_EQ(panel.opens(), 4);
    EXPECT_EQ(fixture.notices(), (std::vector<monitor::PollNotice>{{2, 6, GetParam().text}}));

    panel.refuseOpen = link::OpenFailure::None;
    fixture.ticks(fixture.ticksIn(std::chrono::milliseconds(2400)));
    EXPECT_TRUE(fixture.poller->slot(1).ok);
    EXPECT_EQ(fixture.poller->slot(1).condition, PortCondition::Answering);
    EXPECT_EQ(fixture.noticesWith(poll_text::kAnswering), 1);
}

INSTANTIATE_TEST_SUITE_P(
    PollerLink, OpenRefused,
    ::testing::Values(RefusalCase{"busy", link::OpenFailure::Busy, PortCondition::PortBusy,
                                  poll_text::kPortBusy},
                      RefusalCase{"permission", link::OpenFailure::NoPermission,
                                  PortCondition::NoPermission, poll_text::kNoPermission},
                      RefusalCase{"missing", link::OpenFailure::NotFound, PortCondition::Unplugged,
                                  poll_text::kUnplugged},
                      RefusalCase{"other", link::OpenFailure::Other, PortCondition::CannotOpen,
                                  poll_text::kCannotOpen},
                      RefusalCase{"nors485", link::OpenFailure::Rs485Unsupported,
                                  PortCondition::NoRs485Mode, poll_text::kNoRs485Mode}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(PollerLink, ALostPortIsClosedAtOnceAndReopenedEveryTwoSeconds) {
    PollFixture fixture;
    FakeRs485Panel& panel = fixture.monitor(0, 1);
    fixture.ticks(4);
    ASSERT_TRUE(fixture.poller->slot(0).ok);
    panel.unplugged = true;
    fixture.ticks(1);
    EXPECT_FALSE(panel.lineOpen());
    EXPECT_FALSE(fixture.poller->slot(0).comm.isOpen());
    EXPECT_EQ(fixture.poller->slot(0).condition, PortCondition::Unplugged);
    EXPECT_EQ(fixture.poller->status(0)[22], 0x24);
    const int opensWhenLost = panel.opens();

    fixture.ticks(fixture.ticksIn(std::chrono::seconds(4)));  // two attempts, both refused
    EXPECT_EQ(panel.opens(), opensWhenLost + 2);
    EXPECT_EQ(fixture.noticesWith(poll_text::kUnplugged), 1);

    panel.unplugged = false;
    fixture.ticks(fixture.ticksIn(std::chrono::milliseconds(2400)));
    EXPECT_TRUE(panel.lineOpen());
    EXPECT_TRUE(fixture.poller->slot(0).ok);
    EXPECT_EQ(fixture.noticesWith(poll_text::kAnswering), 1);
    EXPECT_EQ(fixture.panels[0].Com, 1);
}

TEST(PollerLink, APortOnADeviceServerIsTriedLessAndLessOftenUntilItAnswers) {
    const test::TestFolder folder;
    IniFile ini = UserSettings::open(QStringLiteral("Software\\Talvoi"));
    ini.writeString(QStringLiteral("Communication"), QStringLiteral("Device1"),
                    QStringLiteral("rfc2217://10.0.0.7:7001"));
    ASSERT_TRUE(ini.save());
    PollFixture fixture(nullptr, {QStringLiteral("Software\\Talvoi"), {}});
    FakeRs485Panel& panel = fixture.monitor(0, 1);
    panel.unplugged = true;
    const auto attemptTimes = [&](Clock::Duration span) {
        std::vector<Clock::TimePoint> times;
        const int ticks = fixture.ticksIn(span);
        for (int i = 0; i < ticks; ++i) {
            const int before = panel.opens();
            const Clock::TimePoint now = fixture.clock.now();
            fixture.ticks(1);
            if (panel.opens() != before) times.push_back(now);
        }
        return times;
    };
    const std::vector<Clock::TimePoint> times = attemptTimes(std::chrono::seconds(100));
    std::vector<long long> gaps;
    for (std::size_t i = 1; i < times.size(); ++i)
        gaps.push_back(
            std::chrono::duration_cast<std::chrono::milliseconds>(times[i] - times[i - 1]).count());
    ASSERT_GE(gaps.size(), 6u);
    const std::vector<long long> doubling{2000, 4000, 8000, 16000, 32000, 32000};
    for (std::size_t i = 0; i < doubling.size(); ++i) {
        // Within one tick of the delay: the poller looks once per tick.
        EXPECT_GE(gaps[i], doubling[i]) << "attempt " << i + 2;
        EXPECT_LT(
            gaps[i],
            doubling[i] +
                2 * std::chrono::duration_cast<std::chrono::milliseconds>(fixture.tick).count())
            << "attempt " << i + 2;
    }
    EXPECT_EQ(fixture.noticesWith(poll_text::kUnplugged), 1);

    panel.unplugged = false;
    ASSERT_GE(fixture.ticksUntil([&] { return fixture.poller->slot(0).ok; },
                                 fixture.ticksIn(std::chrono::seconds(34))),
              0);
    // Lost again: the back-off starts over.
    panel.unplugged = true;
    fixture.ticks(1);
    const int opensWhenLost = panel.opens();
    fixture.ticks(fixture.ticksIn(std::chrono::milliseconds(2400)));
    EXPECT_EQ(panel.opens(), opensWhenLost + 1);
}

// Waits, in real time, for an open released on another thread to be taken:
// ticking alone cannot know when that thread is done.
bool TickUntilOpened(PollFixture& fixture, int slot) {
    for (int i = 0; i < 10'000; ++i) {
        if (fixture.poller->slot(slot).state != PortState::Open) return true;
        fixture.ticks(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

TEST(PollerLink, APortStillOpeningHoldsUpNoOtherPortsAlarm) {
    PollFixture fixture;
    std::promise<void> release;
    const std::shared_future<void> gate = release.get_future().share();
    fixture.backgroundPorts = {1};
    fixture.beforeOpen = [gate](int com) {
        if (com == 1) gate.wait();
    };
    FakeRs485Panel& slow = fixture.monitor(0, 1);
    FakeRs485Panel& other = fixture.monitor(1, 2);
    fixture.ticks(2);
    ASSERT_TRUE(fixture.poller->slot(1).ok);
    // A device server that does not answer: its open waits well past the
    // other panel's alarm.
    other.status[1] = 0x04;  // zone 3 in alarm
    other.status[20] = 0x08;
    other.status[23] = 0x04;
    fixture.ticks(6);
    ASSERT_EQ(fixture.alerts.size(), 1u);
    EXPECT_EQ(fixture.alerts[0].first, 1);
    fixture.ticks(fixture.ticksIn(std::chrono::seconds(20)));
    EXPECT_EQ(fixture.poller->slot(0).state, PortState::Open) << "unopened while it opens";
    EXPECT_FALSE(fixture.poller->slot(0).ok);
    EXPECT_GE(other.framesAt(kStatusRead, 0x0000), 50) << "its status kept being read";
    EXPECT_EQ(slow.frames.size(), 0u);

    release.set_value();
    ASSERT_TRUE(TickUntilOpened(fixture, 0));
    EXPECT_TRUE(slow.lineOpen());
    EXPECT_EQ(slow.opens(), 1);
    fixture.ticks(2);
    EXPECT_TRUE(fixture.poller->slot(0).ok);
}

TEST(PollerLink, AnOpenBegunForAPanelThatLeftThePortIsNotTaken) {
    PollFixture fixture;
    std::promise<void> release;
    const std::shared_future<void> gate = release.get_future().share();
    fixture.backgroundPorts = {1};
    fixture.beforeOpen = [gate](int com) {
        if (com == 1) gate.wait();
    };
    FakeRs485Panel& line = fixture.monitor(0, 1);
    fixture.ticks(1);
    // The panel leaves the port while its open is under way.
    fixture.panels[0].Com = 0;
    fixture.poller->assignPorts(monitor::AssignPortSlots(fixture.panels));
    release.set_value();
    for (int i = 0; i < 10'000 && fixture.poller->slot(0).pendingOpen; ++i) {
        fixture.ticks(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(fixture.poller->slot(0).pendingOpen);
    EXPECT_EQ(fixture.poller->slot(0).state, PortState::NoPanel);
    EXPECT_FALSE(fixture.poller->slot(0).comm.isOpen());
    EXPECT_FALSE(line.lineOpen()) << "the device it found is closed again";
}

TEST(PollerLink, AnOpenStillUnderWayIsWaitedForWhenThePollerGoes) {
    auto fixture = std::make_unique<PollFixture>();
    std::promise<void> release;
    const std::shared_future<void> gate = release.get_future().share();
    fixture->backgroundPorts = {1};
    fixture->beforeOpen = [gate](int com) {
        if (com == 1) gate.wait();
    };
    FakeRs485Panel& line = fixture->monitor(0, 1);
    fixture->ticks(1);
    std::thread releaser([&release] { release.set_value(); });
    fixture->poller.reset();
    releaser.join();
    EXPECT_EQ(line.opens(), 1);
    EXPECT_FALSE(line.lineOpen()) << "what the open found went with the poller";
}

TEST(PollerLink, ARemovedPanelsPortIsClosed) {
    PollFixture fixture;
    FakeRs485Panel& panel = fixture.monitor(2, 4);
    fixture.ticks(2);
    ASSERT_TRUE(panel.lineOpen());
    fixture.panels[2].Com = 0;
    fixture.poller->assignPorts(monitor::AssignPortSlots(fixture.panels));
    EXPECT_FALSE(panel.lineOpen());
    EXPECT_EQ(fixture.poller->slot(3).state, PortState::NoPanel);
    const auto framesBefore = panel.frames.size();
    fixture.ticks(10);
    EXPECT_EQ(panel.frames.size(), framesBefore);
    EXPECT_EQ(panel.opens(), 1);
}

TEST(PollerLink, HandingThePortsOutAgainLeavesAPanelThatKeptItsPortWatched) {
    PollFixture fixture;
    FakeRs485Panel& kept = fixture.monitor(0, 1);
    FakeRs485Panel& moved = fixture.monitor(1, 2);
    fixture.ticks(2);
    ASSERT_TRUE(fixture.poller->slot(0).ok);
    const PortState before = fixture.poller->slot(0).state;
    fixture.panels[1].Com = 3;
    fixture.poller->assignPorts(monitor::AssignPortSlots(fixture.panels));
    EXPECT_EQ(fixture.poller->slot(0).state, before) << "the kept panel's exchange goes on";
    EXPECT_FALSE(moved.lineOpen());
    fixture.ticks(4);
    EXPECT_EQ(kept.opens(), 1) << "a port that did not change is not reopened";
    EXPECT_TRUE(fixture.poller->slot(0).ok);
}

TEST(PollerLink, APanelMovedToAnotherPortLeavesTheOldOneClosed) {
    PollFixture fixture;
    FakeRs485Panel& old = fixture.monitor(2, 4);
    fixture.ticks(2);
    FakeRs485Panel& moved = fixture.monitor(2, 5);
    EXPECT_FALSE(old.lineOpen());
    fixture.ticks(2);
    EXPECT_TRUE(moved.lineOpen());
    EXPECT_TRUE(fixture.poller->slot(4).ok);
    EXPECT_EQ(fixture.poller->slot(3).state, PortState::NoPanel);
}

}  // namespace
}  // namespace talvo::test
