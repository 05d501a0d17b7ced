#include "common/monitor/archive/ArchiveWriter.h"
#include "common/platform/Clock.h"
#include "tests/common/monitor/archive/ArchiveTestRecords.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace talvo::monitor {
namespace {

using test::At;

// The computer's clock: records after it (and a day's margin) are a panel
// clock's that was set ahead.
VirtualClock& Now() {
    static VirtualClock clock(QDateTime(QDate(2026, 12, 13), QTime(10, 0)));
    return clock;
}

// A panel's ring as background archiving reads it, oldest first.
const std::vector<LogRecord> kRing = {
    {At(2025, 2, 1, 8, 0), 3, 0, 1},
    {At(2025, 2, 1, 8, 5), 3, 1, 1},
    {At(2025, 2, 1, 8, 5), 3, 2, 1},  // same minute as the one before
};

TEST(ArchiveWriter, ARestartWritesNothingTwice) {
    talvo::test::TestFolder folder;
    const ArchiveFile archive = ArchiveFile::inProgramFolder(folder.path());
    {
        ArchiveWriter first(archive, Now());
        for (const LogRecord& record : std::span(kRing).first(2))
            EXPECT_EQ(first.append(record), ArchiveAppend::Appended);
    }
    ArchiveWriter restarted(archive, Now());
    EXPECT_EQ(restarted.append(kRing[0]), ArchiveAppend::AlreadyArchived);
    EXPECT_EQ(restarted.append(kRing[1]), ArchiveAppend::AlreadyArchived);
    const LogRecord newer{At(2025, 2, 1, 9, 0), 3, 4, 0};
    EXPECT_EQ(restarted.append(newer), ArchiveAppend::Appended);
    // Once caught up, a later event of the same minute is written too.
    const LogRecord sameMinute{At(2025, 2, 1, 9, 0), 3, 5, 0};
    EXPECT_EQ(restarted.append(sameMinute), ArchiveAppend::Appended);

    EXPECT_EQ(test::AllRecords(archive),
              (std::vector<LogRecord>{kRing[0], kRing[1], newer, sameMinute}));
}

TEST(ArchiveWriter, EachPanelCatchesUpOnItsOwnNewestTime) {
    talvo::test::TestFolder folder;
    const ArchiveFile archive = ArchiveFile::inProgramFolder(folder.path());
    ASSERT_TRUE(archive.append(kRing));
    ArchiveWriter writer(archive, Now());
    ASSERT_TRUE(writer.rescan());
    EXPECT_EQ(writer.newestArchived(3), At(2025, 2, 1, 8, 5));
    // Panel 5 has nothing archived: anything after 2000 is new.
    EXPECT_EQ(writer.append({At(2025, 1, 1, 0, 0), 5, 0, 0}), ArchiveAppend::Appended);
    EXPECT_EQ(writer.append({At(2025, 2, 1, 8, 5), 3, 2, 1}), ArchiveAppend::AlreadyArchived);
}

TEST(ArchiveWriter, RescanStartsTheCatchUpAgain) {
    talvo::test::TestFolder folder;
    const ArchiveFile archive = ArchiveFile::inProgramFolder(folder.path());
    ArchiveWriter writer(archive, Now());
    for (const LogRecord& record : kRing) EXPECT_EQ(writer.append(record), ArchiveAppend::Appended);
    ASSERT_TRUE(writer.rescan());  // background archiving switched on again
    for (const LogRecord& record : kRing)
        EXPECT_EQ(writer.append(record), ArchiveAppend::AlreadyArchived);
    EXPECT_EQ(test::AllRecords(archive).size(), kRing.size());
}

TEST(ArchiveWriter, NeverWritesAnUnusableRecord) {
    talvo::test::TestFolder folder;
    const ArchiveFile archive = ArchiveFile::inProgramFolder(folder.path());
    ArchiveWriter writer(archive, Now());
    EXPECT_EQ(writer.append({At(2025, 1, 1, 0, 0), 8, 0, 0}), ArchiveAppend::Unusable);
    EXPECT_EQ(writer.append({std::numeric_limits<double>::infinity(), 0, 0, 0}),
              ArchiveAppend::Unusable);
    EXPECT_TRUE(test::AllRecords(archive).empty());
}

TEST(ArchiveWriter, AppendsAfterATornTail) {
    talvo::test::TestFolder folder;
    const ArchiveFile archive = ArchiveFile::inProgramFolder(folder.path());
    folder.write(QStringLiteral("Data/Logger.Dat"),
                 test::ArchiveBytes(std::span(kRing).first(1)) + QByteArray(7, '\x55'));
    ArchiveWriter writer(archive, Now());
    EXPECT_EQ(writer.append(kRing[1]), ArchiveAppend::Appended);
    EXPECT_EQ(folder.read(QStringLiteral("Data/Logger.Dat")),
              test::ArchiveBytes(std::span(kRing).first(2)));
}

TEST(ArchiveWriter, EveryFailedWriteIsANotice) {
    talvo::test::TestFolder folder;
    folder.write(QStringLiteral("Data/Logger.Dat/inside"), "x");
    ArchiveWriter writer(ArchiveFile::inProgramFolder(folder.path()), Now());
    EXPECT_EQ(writer.append(kRing[0]), ArchiveAppend::Failed);
    EXPECT_EQ(writer.append(kRing[1]), ArchiveAppend::Failed);
    EXPECT_FALSE(writer.lastError().isEmpty());
    const std::vector<ArchiveNotice> notices = writer.takeNotices();
    ASSERT_EQ(notices.size(), 2u) << "one per write that did not happen";
    for (const ArchiveNotice& notice : notices) {
        EXPECT_EQ(notice.text, archive_text::kWriteFailed);
        EXPECT_EQ(notice.panel, 4) << "panel index 3, told from 1";
        EXPECT_TRUE(notice.detail.contains(QStringLiteral("Logger.Dat")))
            << notice.detail.toStdString();
    }
    EXPECT_EQ(ArchiveNoticeText(notices[0], QStringLiteral("panel %1: %2")),
              QStringLiteral("panel 4: ") + notices[0].detail);
    EXPECT_TRUE(writer.takeNotices().empty());
}

// What a restart finds in the archive's newest minute, and what the panel's
// ring then gives: only what the archive lacks is written, each archived
// record standing for one record read.
struct SameMinuteCase {
    const char* name;
    std::vector<LogRecord> archived;
    std::vector<LogRecord> ring;
    std::vector<LogRecord> written;
};

TEST(ArchiveWriter, ARestartComparesTheNewestMinuteByCodeAndArgument) {
    const double t = At(2025, 2, 1, 8, 5);
    const LogRecord older{At(2025, 2, 1, 8, 0), 3, 0, 1};
    const LogRecord alarm{t, 3, 0, 2};
    const LogRecord fault{t, 3, 30, 2};
    const LogRecord otherZone{t, 3, 0, 5};
    const LogRecord later{At(2025, 2, 1, 8, 6), 3, 1, 1};
    const std::vector<SameMinuteCase> cases{
        {"a fault of the alarm's minute raised while stopped",
         {older, alarm},
         {older, alarm, fault},
         {fault}},
        {"the same code for another zone", {alarm}, {alarm, otherZone}, {otherZone}},
        {"an event repeated in the same minute", {alarm}, {alarm, alarm, later}, {alarm, later}},
        {"everything of the minute archived", {alarm, fault}, {older, alarm, fault}, {}},
        {"two of three archived before a kill",
         {older, alarm, fault},
         {older, alarm, fault, otherZone},
         {otherZone}},
    };
    for (const SameMinuteCase& c : cases) {
        talvo::test::TestFolder folder;
        const ArchiveFile archive = ArchiveFile::inProgramFolder(folder.path());
        ASSERT_TRUE(archive.append(c.archived));
        ArchiveWriter restarted(archive, Now());
        for (const LogRecord& record : c.ring) (void)restarted.append(record);
        std::vector<LogRecord> expected = c.archived;
        expected.insert(expected.end(), c.written.begin(), c.written.end());
        EXPECT_EQ(test::AllRecords(archive), expected) << c.name;
        EXPECT_TRUE(restarted.takeNotices().empty()) << c.name;
    }
}

TEST(ArchiveWriter, AFutureDatedRecordHoldsNothingBackAndIsANotice) {
    talvo::test::TestFolder folder;
    const ArchiveFile archive = ArchiveFile::inProgramFolder(folder.path());
    const LogRecord ahead{At(2030, 5, 1, 9, 0), 1, 0, 3};  // a panel clock set ahead once
    const LogRecord before{At(2026, 12, 12, 18, 0), 1, 0, 1};
    ASSERT_TRUE(archive.append(std::vector<LogRecord>{before, ahead}));
    // Within the margin of the computer's clock: still the present.
    const LogRecord soon{At(2026, 12, 14, 9, 0), 2, 0, 1};
    ASSERT_TRUE(archive.append(std::vector<LogRecord>{soon}));

    ArchiveWriter writer(archive, Now());
    ASSERT_TRUE(writer.rescan());
    EXPECT_EQ(writer.newestArchived(1), before.time);
    EXPECT_EQ(writer.newestArchived(2), soon.time);
    const std::vector<ArchiveNotice> notices = writer.takeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0],
              (ArchiveNotice{archive_text::kFutureRecords, 2, QStringLiteral("01/05/2030 09.00")}));

    // The ring still holds the future-dated event, then the new ones.
    const std::vector<LogRecord> fresh{{At(2026, 12, 13, 8, 0), 1, 2, 0},
                                       {At(2026, 12, 13, 8, 0), 1, 30, 4},
                                       {At(2026, 12, 13, 9, 30), 1, 1, 0}};
    EXPECT_EQ(writer.append(before), ArchiveAppend::AlreadyArchived);
    EXPECT_EQ(writer.append(ahead), ArchiveAppend::AlreadyArchived);
    for (const LogRecord& record : fresh) EXPECT_EQ(writer.append(record), ArchiveAppend::Appended);
    std::vector<LogRecord> expected{before, ahead, soon};
    expected.insert(expected.end(), fresh.begin(), fresh.end());
    EXPECT_EQ(test::AllRecords(archive), expected);

    ASSERT_TRUE(writer.rescan());
    EXPECT_TRUE(writer.takeNotices().empty()) << "told once, not at every scan";
    EXPECT_EQ(writer.newestArchived(1), fresh.back().time);
}

}  // namespace
}  // namespace talvo::monitor
