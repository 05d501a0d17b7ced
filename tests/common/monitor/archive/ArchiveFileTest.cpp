#include "common/monitor/archive/ArchiveFile.h"
#include "common/monitor/archive/ArchiveOperations.h"
#include "tests/common/monitor/archive/ArchiveTestRecords.h"
#include "tests/support/TestFolders.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <limits>

namespace talvo::monitor {
namespace {

using test::AllRecords;
using test::ArchiveBytes;
using test::At;

const std::vector<LogRecord> kSome = {
    {At(2025, 3, 1, 8, 0), 0, 0, 4},
    {At(2025, 3, 1, 9, 30), 2, 12, 0},
    {At(2025, 3, 2, 10, 0), 0, 57, 1},
};

TEST(ArchiveFile, LivesInTheProgramFoldersDataFolder) {
    talvo::test::TestFolder folder;
    const ArchiveFile archive = ArchiveFile::inProgramFolder(folder.path());
    EXPECT_EQ(archive.path(), folder.file(QStringLiteral("Data/Logger.Dat")));
    ASSERT_TRUE(archive.ensureExists());
    EXPECT_TRUE(QFileInfo::exists(archive.path()));
    EXPECT_EQ(QFileInfo(archive.path()).size(), 0);
}

TEST(ArchiveFile, AppendCreatesTheFileAndAddsInOrder) {
    talvo::test::TestFolder folder;
    const ArchiveFile archive = ArchiveFile::inProgramFolder(folder.path());
    ASSERT_TRUE(archive.append(std::span(kSome).first(2)));
    ASSERT_TRUE(archive.append(std::span(kSome).subspan(2)));
    EXPECT_EQ(folder.read(QStringLiteral("Data/Logger.Dat")), ArchiveBytes(kSome));
}

TEST(ArchiveFile, AppendAfterATornTailStartsAfterTheLastWholeRecord) {
    for (const int tornBytes : {1, 13, 23}) {
        talvo::test::TestFolder folder;
        const QByteArray whole = ArchiveBytes(std::span(kSome).first(2));
        folder.write(QStringLiteral("Data/Logger.Dat"),
                     whole + ArchiveBytes(std::span(kSome).subspan(2)).left(tornBytes));
        const ArchiveFile archive = ArchiveFile::inProgramFolder(folder.path());

        EXPECT_EQ(AllRecords(archive).size(), 2u) << "a torn tail is no record";
        ASSERT_TRUE(archive.append(std::span(kSome).subspan(2)));
        EXPECT_EQ(folder.read(QStringLiteral("Data/Logger.Dat")), ArchiveBytes(kSome))
            << tornBytes << " torn bytes";
    }
}

TEST(ArchiveFile, ReadsRecordsAcrossItsReadBlocks) {
    talvo::test::TestFolder folder;
    const ArchiveFile archive = ArchiveFile::inProgramFolder(folder.path());
    std::vector<LogRecord> many;
    for (int i = 0; i < 100'000; ++i) many.push_back({36526.0 + i, i % 8, i % 80, i % 256});
    ASSERT_TRUE(archive.append(many));
    EXPECT_EQ(AllRecords(archive), many);
}

TEST(ArchiveFile, MissingFileHasNoRecordsAndIsNotCreatedByReading) {
    talvo::test::TestFolder folder;
    const ArchiveFile archive = ArchiveFile::inProgramFolder(folder.path());
    QString error;
    int blocks = 0;
    EXPECT_TRUE(archive.readBlocks([&](std::span<const std::uint8_t>) { ++blocks; }, &error));
    EXPECT_EQ(blocks, 0);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(archive.path()));
}

TEST(ArchiveScan, NewestPerPanelFromTheStartOf2000AndPanelsInFileOrder) {
    talvo::test::TestFolder folder;
    const ArchiveFile archive = ArchiveFile::inProgramFolder(folder.path());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<LogRecord> records = {
        {At(2025, 5, 1, 12, 0), 4, 0, 0},
        {At(2025, 4, 1, 12, 0), 4, 0, 0},    // older: does not lower panel 4
        {At(1999, 12, 31, 23, 0), 6, 0, 0},  // before 2000: panel 6 stays at 2000
        {At(2025, 6, 1, 0, 0), 1, 0, 0},
        {At(2030, 1, 1, 0, 0), 8, 0, 0},  // no such panel: skipped
        {nan, 1, 0, 0},                   // no time: skipped
        {At(2030, 1, 1, 0, 0), -1, 0, 0},
    };
    ASSERT_TRUE(archive.append(records));

    const ArchiveScan scan = ScanArchive(archive);
    EXPECT_TRUE(scan.error.isEmpty());
    for (int panel = 0; panel < kPanelCount; ++panel) {
        const double expected = panel == 4   ? At(2025, 5, 1, 12, 0)
                                : panel == 1 ? At(2025, 6, 1, 0, 0)
                                             : kArchiveTimeOf2000;
        EXPECT_EQ(scan.newestArchived[panel], expected) << "panel " << panel;
    }
    EXPECT_EQ(scan.panelsInFileOrder, (std::vector<int>{4, 6, 1}));

    Panels panels;
    panels[4].Name = QStringLiteral("North");
    panels[6].Name = QStringLiteral("");  // unnamed: not listed
    panels[1].Name = QStringLiteral("North");
    EXPECT_EQ(ArchivedPanelNames(scan, panels), QStringList{QStringLiteral("North")});
}

TEST(ArchiveScan, MissingArchiveLeavesEveryPanelAt2000) {
    talvo::test::TestFolder folder;
    const ArchiveScan scan = ScanArchive(ArchiveFile::inProgramFolder(folder.path()));
    EXPECT_TRUE(scan.error.isEmpty());
    for (const double newest : scan.newestArchived) EXPECT_EQ(newest, kArchiveTimeOf2000);
    EXPECT_TRUE(scan.panelsInFileOrder.empty());
}

TEST(ArchiveScan, UnreadableArchiveIsAnError) {
    talvo::test::TestFolder folder;
    folder.write(QStringLiteral("Data/Logger.Dat/inside"), "x");  // a folder where the file goes
    const ArchiveScan scan = ScanArchive(ArchiveFile::inProgramFolder(folder.path()));
    EXPECT_FALSE(scan.error.isEmpty());
}

}  // namespace
}  // namespace talvo::monitor
