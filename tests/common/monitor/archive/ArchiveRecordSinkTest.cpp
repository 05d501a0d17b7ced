#include "common/monitor/archive/ArchiveRecordSink.h"
#include "tests/common/monitor/archive/ArchiveTestRecords.h"
#include "tests/common/monitor/poll/PollFixture.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace talvo::monitor {
namespace {

constexpr int kDay = 9000;  // 24 August 2024

// One run of the monitor over panel 2 on COM3 with background archiving
// into the archive of `folder`: the poller, the writer and the adapter
// between them, as the program puts them together.
struct ArchivingRun {
    explicit ArchivingRun(const QString& folder)
        : poll(&sink),
          writer(ArchiveFile::inProgramFolder(folder), poll.clock),
          sink(writer, [this](const LogRecord& record) { archived.push_back(record); }),
          panel(poll.monitor(2, 3)) {
        poll.flags.BackLogging = 1;
    }
    // Ticks until a background pass has run and ended (a status read
    // between two of its steps does not end it).
    void onePass() {
        const auto inPass = [&] { return talvo::test::InBackgroundPass(poll.poller->slot(2)); };
        ASSERT_GE(poll.ticksUntil(inPass), 0);
        ASSERT_GE(poll.ticksUntil([&] { return !inPass(); }), 0);
    }

    // The poller's clock is the writer's too: the poller comes first and
    // only keeps the sink's address until its first background pass.
    talvo::test::PollFixture poll;
    ArchiveWriter writer;
    std::vector<LogRecord> archived;
    ArchiveRecordSink sink;
    talvo::test::FakeRs485Panel& panel;
};

struct Event {
    std::uint8_t code, argument;
    int minutes;
};

LogRecord Logged(int code, int argument, int minutes) {
    return {PanelEventTime(kDay, static_cast<std::uint16_t>(minutes)), 2, code, argument};
}

void LogOnPanel(talvo::test::FakeRs485Panel& panel, const std::vector<Event>& events) {
    for (const Event& e : events) panel.logEvent(e.code, e.argument, kDay, e.minutes);
}

std::vector<LogRecord> Archived(const std::vector<Event>& events) {
    std::vector<LogRecord> records;
    for (const Event& e : events) records.push_back(Logged(e.code, e.argument, e.minutes));
    return records;
}

TEST(ArchiveRecordSink, BackgroundArchivingFillsTheArchiveAndARestartAddsNoDuplicate) {
    talvo::test::TestFolder folder;
    const ArchiveFile archive = ArchiveFile::inProgramFolder(folder.path());
    // Two events in the same minute: both are archived.
    const std::vector<Event> first{{0, 4, 600}, {1, 5, 601}, {2, 6, 601}};
    {
        ArchivingRun run(folder.path());
        LogOnPanel(run.panel, first);
        run.onePass();
        EXPECT_EQ(run.archived, Archived(first));
        EXPECT_EQ(test::AllRecords(archive), Archived(first));
    }
    // The monitor starts again; the panel still holds its ring, and one
    // event more.
    ArchivingRun restarted(folder.path());
    std::vector<Event> ring = first;
    ring.push_back({30, 4, 602});
    LogOnPanel(restarted.panel, ring);
    restarted.onePass();
    EXPECT_EQ(restarted.archived, Archived({ring.back()}));
    EXPECT_EQ(test::AllRecords(archive), Archived(ring));
}

TEST(ArchiveRecordSink, ARestartAfterAKillArchivesTheRestOfTheSameMinute) {
    talvo::test::TestFolder folder;
    const ArchiveFile archive = ArchiveFile::inProgramFolder(folder.path());
    // 40 events, two to a minute: the 9th and the 10th share one.
    std::vector<Event> ring;
    for (int i = 0; i < 40; ++i)
        ring.push_back({static_cast<std::uint8_t>(i % 2 == 0 ? 0 : 30),
                        static_cast<std::uint8_t>(i % 24), 600 + i / 2});
    // The monitor was killed after archiving 9 of them.
    ASSERT_TRUE(archive.append(Archived(std::vector<Event>(ring.begin(), ring.begin() + 9))));

    ArchivingRun restarted(folder.path());
    LogOnPanel(restarted.panel, ring);
    restarted.onePass();
    EXPECT_EQ(restarted.archived, Archived(std::vector<Event>(ring.begin() + 9, ring.end())));
    EXPECT_EQ(test::AllRecords(archive), Archived(ring));
}

TEST(ArchiveRecordSink, AFutureDatedRecordDoesNotStopThePanelsArchiving) {
    talvo::test::TestFolder folder;
    const ArchiveFile archive = ArchiveFile::inProgramFolder(folder.path());
    const LogRecord ahead{test::At(2030, 1, 1, 0, 0), 2, 0, 9};
    ASSERT_TRUE(archive.append(std::vector<LogRecord>{Logged(0, 1, 700), ahead}));

    ArchivingRun run(folder.path());
    const std::vector<Event> later{{2, 1, 701}, {30, 2, 702}, {0, 3, 702}, {1, 4, 703}};
    LogOnPanel(run.panel, later);
    run.onePass();
    EXPECT_EQ(run.archived, Archived(later));
    std::vector<LogRecord> expected{Logged(0, 1, 700), ahead};
    const std::vector<LogRecord> written = Archived(later);
    expected.insert(expected.end(), written.begin(), written.end());
    EXPECT_EQ(test::AllRecords(archive), expected);
    EXPECT_EQ(run.writer.takeNotices(),
              (std::vector<ArchiveNotice>{
                  {archive_text::kFutureRecords, 3, QStringLiteral("01/01/2030 00.00")}}));
}

TEST(ArchiveRecordSink, ARecordTheArchiveCannotTakeIsWrittenOnceItCan) {
    talvo::test::TestFolder folder;
    // A file where the Data folder belongs: nothing can be archived.
    QFile blocker(folder.path() + QStringLiteral("/Data"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    ArchivingRun run(folder.path());
    run.panel.logEvent(0, 1, kDay, 700);
    run.panel.logEvent(2, 3, kDay, 701);
    run.onePass();
    EXPECT_TRUE(run.archived.empty());
    EXPECT_FALSE(run.sink.append(2, run.panel.ring[static_cast<std::size_t>(run.panel.newest)]));

    ASSERT_TRUE(QFile::remove(blocker.fileName()));
    run.onePass();
    const std::vector<LogRecord> expected{Logged(0, 1, 700), Logged(2, 3, 701)};
    EXPECT_EQ(run.archived, expected);
    EXPECT_EQ(test::AllRecords(ArchiveFile::inProgramFolder(folder.path())), expected);
    run.onePass();
    EXPECT_EQ(run.archived, expected) << "a later pass finds nothing new";
}

TEST(ArchiveRecordSink, TheNewestArchivedTimesComeFromAFreshScan) {
    talvo::test::TestFolder folder;
    const ArchiveFile archive = ArchiveFile::inProgramFolder(folder.path());
    const VirtualClock clock;
    ArchiveWriter writer(archive, clock);
    ArchiveRecordSink sink(writer);
    ASSERT_TRUE(archive.append(std::vector<LogRecord>{Logged(0, 1, 700)}));
    const auto newest = sink.newestArchived();
    ASSERT_TRUE(newest[2].has_value());
    EXPECT_EQ(*newest[2], QDateTime(QDate(2000, 1, 1).addDays(kDay), QTime(11, 40)));
    ASSERT_TRUE(newest[0].has_value());
    EXPECT_EQ(*newest[0], QDateTime(QDate(2000, 1, 1), QTime(0, 0))) << "nothing archived";

    // Appended behind the writer's back, e.g. by the log viewer.
    ASSERT_TRUE(archive.append(std::vector<LogRecord>{Logged(1, 1, 800)}));
    EXPECT_EQ(*sink.newestArchived()[2], QDateTime(QDate(2000, 1, 1).addDays(kDay), QTime(13, 20)));
}

}  // namespace
}  // namespace talvo::monitor
