#include "common/monitor/archive/ArchiveWriter.h"
#include "tests/common/monitor/archive/ArchiveTestRecords.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

#include <limits>

namespace talvo::monitor {
namespace {

using test::At;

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
        ArchiveWriter first(archive);
        for (const LogRecord& record : std::span(kRing).first(2))
            EXPECT_EQ(first.append(record), ArchiveAppend::Appended);
    }
    ArchiveWriter restarted(archive);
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
    ArchiveWriter writer(archive);
    ASSERT_TRUE(writer.rescan());
    EXPECT_EQ(writer.newestArchived(3), At(2025, 2, 1, 8, 5));
    // Panel 5 has nothing archived: anything after 2000 is new.
    EXPECT_EQ(writer.append({At(2025, 1, 1, 0, 0), 5, 0, 0}), ArchiveAppend::Appended);
    EXPECT_EQ(writer.append({At(2025, 2, 1, 8, 5), 3, 2, 1}), ArchiveAppend::AlreadyArchived);
}

TEST(ArchiveWriter, RescanStartsTheCatchUpAgain) {
    talvo::test::TestFolder folder;
    const ArchiveFile archive = ArchiveFile::inProgramFolder(folder.path());
    ArchiveWriter writer(archive);
    for (const LogRecord& record : kRing) EXPECT_EQ(writer.append(record), ArchiveAppend::Appended);
    ASSERT_TRUE(writer.rescan());  // background archiving switched on again
    for (const LogRecord& record : kRing)
        EXPECT_EQ(writer.append(record), ArchiveAppend::AlreadyArchived);
    EXPECT_EQ(test::AllRecords(archive).size(), kRing.size());
}

TEST(ArchiveWriter, NeverWritesAnUnusableRecord) {
    talvo::test::TestFolder folder;
    const ArchiveFile archive = ArchiveFile::inProgramFolder(folder.path());
    ArchiveWriter writer(archive);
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
    ArchiveWriter writer(archive);
    EXPECT_EQ(writer.append(kRing[1]), ArchiveAppend::Appended);
    EXPECT_EQ(folder.read(QStringLiteral("Data/Logger.Dat")),
              test::ArchiveBytes(std::span(kRing).first(2)));
}

TEST(ArchiveWriter, ReportsAnArchiveItCannotRead) {
    talvo::test::TestFolder folder;
    folder.write(QStringLiteral("Data/Logger.Dat/inside"), "x");
    ArchiveWriter writer(ArchiveFile::inProgramFolder(folder.path()));
    EXPECT_EQ(writer.append(kRing[0]), ArchiveAppend::Failed);
    EXPECT_FALSE(writer.lastError().isEmpty());
}

}  // namespace
}  // namespace talvo::monitor
