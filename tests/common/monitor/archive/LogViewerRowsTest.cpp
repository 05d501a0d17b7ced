#include "common/monitor/archive/ArchiveOperations.h"
#include "common/monitor/archive/LogViewerRows.h"
#include "tests/common/monitor/archive/ArchiveTestRecords.h"
#include "tests/support/TestFolders.h"

#include "common/platform/Clock.h"

#include <QFileInfo>

#include <tuple>

#include <gtest/gtest.h>

namespace talvo::monitor {
namespace {

constexpr int kPanel = 2;
constexpr std::uint16_t kDay = 9142;  // 11/01/2025

std::array<std::uint8_t, kEventRecordSize> Event(std::uint16_t minutes, std::uint8_t code,
                                                 std::uint8_t argument, std::uint8_t slot) {
    return {0,
            0,
            static_cast<std::uint8_t>(minutes >> 8),
            static_cast<std::uint8_t>(minutes & 0xFF),
            static_cast<std::uint8_t>(kDay >> 8),
            static_cast<std::uint8_t>(kDay & 0xFF),
            code,
            argument,
            slot};
}

class LogViewer : public ::testing::Test {
protected:
    LogViewer() { description.Zone[4] = QStringLiteral("Kitchen"); }

    // A ring read oldest first: `events` events at minutes 600, 601, …,
    // the other slots empty.
    void FeedRing(int events, int firstMinute = 600) {
        for (int slot = 0; slot < kRingPositions; ++slot) {
            const bool empty = slot >= events;
            rows.add(kPanel,
                     Event(static_cast<std::uint16_t>(firstMinute + slot), empty ? 255 : 0,
                           empty ? 255 : 4, static_cast<std::uint8_t>(slot)),
                     description, texts);
        }
    }

    talvo::test::TestFolder folder;
    ArchiveFile archive = ArchiveFile::inProgramFolder(folder.path());
    MonitoredPanel description;
    i18n::LanguageTable texts;
    LogViewerRows rows;
    VirtualClock clock{QDateTime(QDate(2025, 1, 12), QTime(8, 0))};
};

TEST_F(LogViewer, ShowsEventsAndSkipsEmptySlots) {
    FeedRing(10);
    ASSERT_EQ(rows.rows().size(), 10u);
    const ViewerRow& first = rows.rows().front();
    EXPECT_EQ(first.number, 1);
    EXPECT_EQ(first.time, QStringLiteral("10:00 11/01/2025"));
    EXPECT_EQ(first.detail, QStringLiteral("Kitchen"));
    EXPECT_EQ(first.entry, (LogRecord{PanelEventTime(kDay, 600), kPanel, 0, 4}));
    EXPECT_EQ(rows.rows().back().number, 10);
}

TEST_F(LogViewer, ArchivingTwiceAppendsNothingTheSecondTime) {
    FeedRing(10);
    const ViewerArchiveResult first = ArchiveViewerRows(archive, kPanel, rows.rows(), clock);
    EXPECT_TRUE(first.error.isEmpty());
    EXPECT_EQ(first.appended, 10);
    EXPECT_EQ(ArchiveViewerRows(archive, kPanel, rows.rows(), clock).appended, 0);
    EXPECT_EQ(test::AllRecords(archive).size(), 10u);

    // The panel logged one more event since: only that one is new.
    rows.clear();
    FeedRing(11);
    EXPECT_EQ(ArchiveViewerRows(archive, kPanel, rows.rows(), clock).appended, 1);
    EXPECT_EQ(test::AllRecords(archive).back(),
              (LogRecord{PanelEventTime(kDay, 610), kPanel, 0, 4}));
}

TEST_F(LogViewer, ArchiveStartsAfterThePanelsLatestArchivedTime) {
    const std::vector<LogRecord> archived = {
        {PanelEventTime(kDay, 603), kPanel, 0, 4},       // the ring's event of 603
        {PanelEventTime(kDay, 601), kPanel, 0, 0},       // the latest is 603, not the last
        {PanelEventTime(kDay + 1, 0), kPanel + 1, 0, 0}  // another panel's time does not count
    };
    ASSERT_TRUE(archive.append(archived));
    FeedRing(6);  // minutes 600..605

    const ViewerArchiveResult result = ArchiveViewerRows(archive, kPanel, rows.rows(), clock);
    EXPECT_EQ(result.appended, 2);
    const std::vector<LogRecord> all = test::AllRecords(archive);
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[3].time, PanelEventTime(kDay, 604));
    EXPECT_EQ(all[4].time, PanelEventTime(kDay, 605));
}

// "Already archived" goes by time, code and argument, as background
// archiving decides it: a second event of the newest archived minute is new,
// and a future-dated record (a panel clock once set ahead) holds nothing back.
TEST_F(LogViewer, ArchiveTellsSameMinuteEventsApartAndIgnoresFutureRecords) {
    struct Case {
        const char* what;
        std::vector<LogRecord> archived;
        int expectedAppended;
    };
    const Case cases[] = {
        {"same minute, other event", {{PanelEventTime(kDay, 601), kPanel, 0, 4}}, 2},
        {"same minute, same event twice",
         {{PanelEventTime(kDay, 601), kPanel, 0, 4}, {PanelEventTime(kDay, 601), kPanel, 1, 7}},
         1},
        {"future-dated record", {{PanelEventTime(kDay + 2000, 0), kPanel, 0, 4}}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        talvo::test::TestFolder here;
        const ArchiveFile file = ArchiveFile::inProgramFolder(here.path());
        ASSERT_TRUE(file.append(c.archived));
        rows.clear();
        for (const auto& [minute, code, argument] : {std::tuple{600, 0, 4}, std::tuple{601, 0, 4},
                                                     std::tuple{601, 1, 7}, std::tuple{602, 0, 4}})
            rows.add(kPanel,
                     Event(static_cast<std::uint16_t>(minute), static_cast<std::uint8_t>(code),
                           static_cast<std::uint8_t>(argument), 0),
                     description, texts);
        ASSERT_EQ(rows.rows().size(), 4u);
        const ViewerArchiveResult result = ArchiveViewerRows(file, kPanel, rows.rows(), clock);
        EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
        EXPECT_EQ(result.appended, c.expectedAppended);
        EXPECT_EQ(test::AllRecords(file).size(), c.archived.size() + c.expectedAppended);
        EXPECT_EQ(ArchiveViewerRows(file, kPanel, rows.rows(), clock).appended, 0);
    }
}

TEST_F(LogViewer, ArchiveCreatesDataAndTheFileEvenWithNoRows) {
    EXPECT_TRUE(ArchiveViewerRows(archive, kPanel, {}, clock).error.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(archive.path()));
}

TEST(LogViewerGauge, CountsRingPositionsRequestedAcrossTheWrap) {
    EXPECT_EQ(ViewerGaugeValue(10, 10), 0);
    EXPECT_EQ(ViewerGaugeValue(15, 10), 5);
    EXPECT_EQ(ViewerGaugeValue(0, 10), 40);
    EXPECT_EQ(ViewerGaugeValue(9, 10), 49);
}

}  // namespace
}  // namespace talvo::monitor
