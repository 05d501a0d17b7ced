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
        : writer(ArchiveFile::inProgramFolder(folder)),
          sink(writer, [this](const LogRecord& record) { archived.push_back(record); }),
          poll(&sink),
          panel(poll.monitor(2, 3)) {
        poll.flags.BackLogging = 1;
    }
    // Ticks until a background pass has run and ended.
    void onePass() {
        const auto inPass = [&] {
            return static_cast<int>(poll.poller->slot(2).state) >=
                   static_cast<int>(PortState::BgRequest);
        };
        ASSERT_GE(poll.ticksUntil(inPass), 0);
        ASSERT_GE(poll.ticksUntil([&] { return !inPass(); }), 0);
    }

    ArchiveWriter writer;
    std::vector<LogRecord> archived;
    ArchiveRecordSink sink;
    talvo::test::PollFixture poll;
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
    ArchiveWriter writer(archive);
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
