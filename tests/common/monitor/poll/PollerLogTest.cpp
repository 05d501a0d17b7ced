#include "tests/common/monitor/poll/PollFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace talvo::test {
namespace {

using monitor::ForegroundRead;
using monitor::PortState;
namespace poll_text = monitor::poll_text;

constexpr int kDay = 9000;

// Panel 0 on COM1 whose ring holds `events` events, minutes 1, 2, …
struct LogFixture : PollFixture {
    explicit LogFixture(int events) : panel(monitor(0, 1)) {
        for (int i = 1; i <= events; ++i) panel.logEvent(10, static_cast<std::uint8_t>(i), kDay, i);
        ticks(2);
    }
    std::vector<int> archivedArguments() const {
        std::vector<int> arguments;
        for (const auto& [p, record] : archive.appended) arguments.push_back(record.argument());
        return arguments;
    }
    // Runs background passes until the current one is over.
    void untilPassDone() {
        ticksUntil([&] { return InBackgroundPass(poller->slot(0)); });
        ticksUntil([&] { return !InBackgroundPass(poller->slot(0)); });
    }
    FakeRs485Panel& panel;
};

TEST(PollerLog, TheForegroundReadShowsTheWholeRingOldestFirst) {
    LogFixture fixture(53);  // the newest is in slot 3
    fixture.flags.LogPanel = 0;
    fixture.poller->requestForegroundRead(0);
    std::vector<int> shown;
    const int ticks = fixture.ticksUntil([&] {
        if (auto record = fixture.poller->takeShownRecord(0)) shown.push_back(record->ringIndex());
        return fixture.poller->cursor(0).fgState == ForegroundRead::Idle;
    });
    ASSERT_GT(ticks, 0);
    if (auto record = fixture.poller->takeShownRecord(0)) shown.push_back(record->ringIndex());
    std::vector<int> expected;
    for (int i = 0; i < 50; ++i) expected.push_back((4 + i) % 50);
    EXPECT_EQ(shown, expected);
    ASSERT_FALSE(fixture.panel.requestedIndexes.empty());
    EXPECT_EQ(fixture.panel.requestedIndexes.front(), 255) << "the first request finds the newest";
    EXPECT_EQ(fixture.panel.requestedIndexes.size(), 51u);
    EXPECT_TRUE(fixture.notices().empty());
}

TEST(PollerLog, AForegroundReadOfAPanelThatNeverServesEndsAndSaysSo) {
    LogFixture fixture(3);
    fixture.panel.neverServes = true;
    fixture.flags.LogPanel = 0;
    fixture.poller->requestForegroundRead(0);
    const int ticks = fixture.ticksUntil(
        [&] { return fixture.poller->cursor(0).fgState == ForegroundRead::Idle; }, 1000);
    ASSERT_GT(ticks, 0);
    EXPECT_EQ(fixture.panel.requestedIndexes.size(), 3u);
    EXPECT_EQ(fixture.panel.framesAt(0xF0, 0x002C), 18) << "each request read six times";
    EXPECT_EQ(fixture.notices(),
              (std::vector<monitor::PollNotice>{{1, 1, poll_text::kLogNotServed}}));
    const int polls = fixture.panel.framesAt(0xF0, 0x0000);
    fixture.ticks(fixture.ticksIn(std::chrono::seconds(2)));
    EXPECT_EQ(fixture.panel.framesAt(0xF0, 0x0000), polls + 5) << "the status is polled again";
}

TEST(PollerLog, ABackgroundPassArchivesTheEventsThenFindsNothingNew) {
    LogFixture fixture(5);
    fixture.flags.BackLogging = 1;
    fixture.untilPassDone();
    EXPECT_EQ(fixture.archivedArguments(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(fixture.poller->cursor(0).lastArchived, 5);
    EXPECT_EQ(fixture.archive.scans, 1);
    const std::size_t requests = fixture.panel.requestedIndexes.size();

    fixture.untilPassDone();
    EXPECT_EQ(fixture.panel.requestedIndexes.size(), requests + 1) << "one record, nothing new";
    EXPECT_EQ(fixture.archive.appended.size(), 5u);

    fixture.panel.logEvent(11, 6, kDay, 6);
    fixture.untilPassDone();
    EXPECT_EQ(fixture.archivedArguments(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(fixture.archive.scans, 1) << "the archive is scanned once";
}

TEST(PollerLog, AfterARestartTheRingIsHandedOverFromTheArchivesNewestMinute) {
    PollFixture fixture;
    fixture.archive.newest[0] = QDateTime(QDate(2000, 1, 1).addDays(kDay), QTime(0, 3));
    FakeRs485Panel& panel = fixture.monitor(0, 1);
    for (int i = 1; i <= 5; ++i) panel.logEvent(10, static_cast<std::uint8_t>(i), kDay, i);
    fixture.flags.BackLogging = 1;
    fixture.ticksUntil([&] { return fixture.archive.appended.size() == 3; });
    fixture.ticks(400);
    // The archive's newest minute is handed over too: it may hold events
    // archived and events not yet archived, and the archive tells them apart.
    std::vector<int> arguments;
    for (const auto& [p, record] : fixture.archive.appended) arguments.push_back(record.argument());
    EXPECT_EQ(arguments, (std::vector<int>{3, 4, 5}));
}

TEST(PollerLog, SwitchingArchivingBackOnRereadsTheWholeRingAgainstAFreshScan) {
    LogFixture fixture(5);
    fixture.flags.BackLogging = 1;
    fixture.untilPassDone();
    ASSERT_EQ(fixture.archivedArguments(), (std::vector<int>{1, 2, 3, 4, 5}));

    // Switched off while events 6 to 8 came; the archive meanwhile holds up
    // to event 7 (written elsewhere, as the viewer does).
    fixture.flags.BackLogging = 0;
    for (int i = 6; i <= 8; ++i) fixture.panel.logEvent(10, static_cast<std::uint8_t>(i), kDay, i);
    fixture.archive.newest[0] = QDateTime(QDate(2000, 1, 1).addDays(kDay), QTime(0, 7));
    fixture.poller->restartBackgroundArchiving();
    fixture.flags.BackLogging = 1;
    const std::size_t requests = fixture.panel.requestedIndexes.size();
    fixture.untilPassDone();
    EXPECT_EQ(fixture.archive.scans, 2) << "scanned again";
    EXPECT_EQ(fixture.panel.requestedIndexes.size(), requests + 51) << "the whole ring read";
    // From the archive's newest minute on (event 7's), as after a start.
    EXPECT_EQ(fixture.archivedArguments(), (std::vector<int>{1, 2, 3, 4, 5, 7, 8}));
    EXPECT_EQ(fixture.poller->cursor(0).lastArchived, 8);
}

TEST(PollerLog, ARecordTheArchiveCouldNotStoreIsAskedForAgain) {
    LogFixture fixture(2);
    fixture.flags.BackLogging = 1;
    fixture.archive.refuse = true;
    fixture.untilPassDone();
    EXPECT_TRUE(fixture.archive.appended.empty());
    // The cursor stays on the empty slot before the refused record.
    EXPECT_EQ(fixture.poller->cursor(0).lastArchived, 0);
    fixture.archive.refuse = false;
    fixture.untilPassDone();
    EXPECT_EQ(fixture.archivedArguments(), (std::vector<int>{1, 2}));
}

TEST(PollerLog, ABackgroundPassOverAPanelThatNeverServesEndsAndStatusPollingGoesOn) {
    LogFixture fixture(3);
    fixture.panel.neverServes = true;
    fixture.flags.BackLogging = 1;
    fixture.untilPassDone();
    EXPECT_EQ(fixture.panel.requestedIndexes.size(), 3u);
    EXPECT_EQ(fixture.poller->slot(0).state, PortState::Idle);
    const int polls = fixture.panel.framesAt(0xF0, 0x0000);
    fixture.ticks(fixture.ticksIn(std::chrono::seconds(2)));
    EXPECT_EQ(fixture.panel.framesAt(0xF0, 0x0000), polls + 5);
}

TEST(PollerLog, ABackgroundPassLeavesAForegroundRequestWaiting) {
    LogFixture fixture(2);
    fixture.flags.BackLogging = 1;
    fixture.ticksUntil([&] { return InBackgroundPass(fixture.poller->slot(0)); });
    fixture.flags.LogPanel = 0;
    fixture.poller->requestForegroundRead(0);
    fixture.untilPassDone();
    EXPECT_EQ(fixture.poller->cursor(0).fgState, ForegroundRead::Requested);
    fixture.ticks(1);
    EXPECT_TRUE(InForegroundRead(fixture.poller->slot(0)));
}

TEST(PollerLog, EachPortCountsItsOwnReReads) {
    // Both panels hand out each record only on the fifth read: within the
    // five re-reads one request allows, if each port keeps its own count.
    PollFixture fixture;
    FakeRs485Panel& first = fixture.monitor(0, 1);
    FakeRs485Panel& second = fixture.monitor(1, 2);
    for (FakeRs485Panel* panel : {&first, &second}) {
        panel->unservedReads = 4;
        panel->logEvent(10, 1, kDay, 1);
    }
    fixture.flags.BackLogging = 1;
    fixture.ticksUntil([&] { return fixture.archive.appended.size() == 2; }, 3000);
    ASSERT_EQ(fixture.archive.appended.size(), 2u);
    for (FakeRs485Panel* panel : {&first, &second}) {
        const std::set<int> distinct(panel->requestedIndexes.begin(),
                                     panel->requestedIndexes.end());
        EXPECT_EQ(distinct.size(), panel->requestedIndexes.size()) << "no record asked twice";
    }
}

TEST(PollerLog, OnlyAReadThatGotEveryPositionIsComplete) {
    for (const bool mutedHalfway : {false, true}) {
        SCOPED_TRACE(mutedHalfway ? "muted halfway" : "answering");
        LogFixture fixture(10);
        fixture.flags.LogPanel = 0;
        fixture.poller->requestForegroundRead(0);
        int shown = 0;
        fixture.ticksUntil([&] {
            if (fixture.poller->takeShownRecord(0)) ++shown;
            if (mutedHalfway && shown == 20) fixture.panel.mute = true;
            return fixture.poller->cursor(0).fgState == ForegroundRead::Idle;
        });
        EXPECT_EQ(fixture.poller->cursor(0).fgState, ForegroundRead::Idle);
        EXPECT_EQ(fixture.poller->cursor(0).fgComplete, !mutedHalfway);
        // A new read starts incomplete.
        fixture.poller->requestForegroundRead(0);
        EXPECT_FALSE(fixture.poller->cursor(0).fgComplete);
    }
}

TEST(PollerLog, EndingTheForegroundReadReopensOnlyAPortInTheMiddleOfIt) {
    LogFixture fixture(10);
    fixture.flags.LogPanel = 0;
    fixture.poller->requestForegroundRead(0);
    fixture.ticksUntil([&] {
        const int state = static_cast<int>(fixture.poller->slot(0).state);
        return state >= static_cast<int>(PortState::FgRequest) &&
               state <= static_cast<int>(PortState::FgAwaitRecord);
    });
    fixture.poller->endForegroundRead(0);
    EXPECT_EQ(fixture.poller->cursor(0).fgState, ForegroundRead::Idle);
    EXPECT_FALSE(fixture.poller->cursor(0).recordReady);
    EXPECT_EQ(fixture.poller->slot(0).state, PortState::Open);
    const int opens = fixture.panel.opens();
    fixture.ticks(10);
    EXPECT_EQ(fixture.panel.opens(), opens + 1);
    EXPECT_EQ(fixture.poller->slot(0).condition, monitor::PortCondition::Answering);

    // Polling the status only: nothing to abandon, the port stays open.
    fixture.poller->endForegroundRead(0);
    EXPECT_NE(fixture.poller->slot(0).state, PortState::Open);
    fixture.ticks(10);
    EXPECT_EQ(fixture.panel.opens(), opens + 1);
}

}  // namespace
}  // namespace talvo::test
