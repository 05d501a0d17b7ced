#include "common/monitor/archive/ArchiveOperations.h"
#include "tests/common/monitor/archive/ArchiveTestRecords.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

#include <limits>

namespace talvo::monitor {
namespace {

using test::At;

Panels NamedPanels() {
    Panels panels;
    panels[0].Name = QStringLiteral("Office");
    panels[1].Name = QStringLiteral("Warehouse");
    panels[2].Name = QStringLiteral("Office");  // two panels may share a name
    return panels;
}

// Records 0..6 of the archive the cases select from; the last two are
// unusable and never selected.
const std::vector<LogRecord> kArchive = {
    {At(2025, 1, 10, 8, 0), 0, 0, 1},     // 0
    {At(2025, 1, 10, 9, 0), 1, 12, 0},    // 1
    {At(2025, 1, 11, 10, 30), 2, 57, 3},  // 2
    {At(2025, 1, 12, 0, 0), 1, 6, 0},     // 3
    {At(2025, 1, 12, 0, 1), 3, 24, 1},    // 4: panel without a name
    {At(2025, 1, 12, 0, 0), 9, 0, 0},    {std::numeric_limits<double>::quiet_NaN(), 0, 0, 0},
};

QDateTime Moment(int day, int hour, int minute) {
    return QDateTime(QDate(2025, 1, day), QTime(hour, minute));
}

struct QueryCase {
    const char* name;
    ArchiveCriteria criteria;
    std::vector<int> kept;  // indexes into kArchive, in file order
};

class ArchiveQuery : public ::testing::TestWithParam<QueryCase> {
protected:
    void SetUp() override { ASSERT_TRUE(archive.append(kArchive)); }

    talvo::test::TestFolder folder;
    ArchiveFile archive = ArchiveFile::inProgramFolder(folder.path());
    Panels panels = NamedPanels();
};

std::vector<LogRecord> Pick(const std::vector<int>& indexes) {
    std::vector<LogRecord> records;
    for (const int index : indexes) records.push_back(kArchive[static_cast<std::size_t>(index)]);
    return records;
}

TEST_P(ArchiveQuery, KeepsTheRecordsWhereEveryTickedCriterionHolds) {
    const QueryCase& c = GetParam();
    const ArchiveQueryResult result = QueryArchive(archive, ArchiveFilter(c.criteria, panels));
    EXPECT_TRUE(result.error.isEmpty());
    EXPECT_EQ(result.records, Pick(c.kept));
}

TEST_P(ArchiveQuery, DeleteRemovesExactlyWhatTheQueryKeeps) {
    const QueryCase& c = GetParam();
    const ArchiveFilter filter(c.criteria, panels);
    const std::vector<LogRecord> shown = QueryArchive(archive, filter).records;
    const ArchiveDeleteResult deleted = DeleteFromArchive(archive, filter);
    ASSERT_TRUE(deleted.error.isEmpty()) << qPrintable(deleted.error);

    // What is left is the archive without the shown records, in its order;
    // with no criterion ticked the archive is emptied, unusable records too.
    std::vector<LogRecord> expected;
    if (c.criteria.anyTicked())
        for (std::size_t i = 0; i < kArchive.size(); ++i)
            if (std::find(c.kept.begin(), c.kept.end(), static_cast<int>(i)) == c.kept.end())
                expected.push_back(kArchive[i]);
    const std::vector<LogRecord> left = test::AllRecords(archive);
    ASSERT_EQ(left.size(), expected.size());
    for (std::size_t i = 0; i < left.size(); ++i)  // byte compare: NaN is not equal to itself
        EXPECT_EQ(test::ArchiveBytes({&left[i], 1}), test::ArchiveBytes({&expected[i], 1}));
    EXPECT_EQ(deleted.removed + deleted.kept, static_cast<qint64>(kArchive.size()));
    if (c.criteria.anyTicked()) {
        EXPECT_EQ(deleted.removed, static_cast<qint64>(shown.size()));
    }
    EXPECT_TRUE(QueryArchive(archive, filter).records.empty()) << "nothing selected is left";
}

INSTANTIATE_TEST_SUITE_P(
    Criteria, ArchiveQuery,
    ::testing::Values(QueryCase{"nothing_ticked", {}, {0, 1, 2, 3, 4}},
                      QueryCase{"all_panels_item", {QString(), {}, {}}, {0, 1, 2, 3, 4}},
                      QueryCase{
                          "panel_by_current_name", {QStringLiteral("Office"), {}, {}}, {0, 2}},
                      QueryCase{"panel_named_nowhere", {QStringLiteral("Cellar"), {}, {}}, {}},
                      QueryCase{"from_is_inclusive", {{}, Moment(11, 10, 30), {}}, {2, 3, 4}},
                      QueryCase{"to_is_inclusive", {{}, {}, Moment(12, 0, 0)}, {0, 1, 2, 3}},
                      QueryCase{"range", {{}, Moment(10, 9, 0), Moment(11, 10, 30)}, {1, 2}},
                      QueryCase{"panel_and_range",
                                {QStringLiteral("Warehouse"), Moment(10, 9, 1), Moment(31, 0, 0)},
                                {3}},
                      QueryCase{"from_after_to", {{}, Moment(12, 0, 0), Moment(10, 0, 0)}, {}}),
    [](const ::testing::TestParamInfo<QueryCase>& param) { return param.param.name; });

TEST(ArchiveQuery, CountsTimesToTheMillisecondNotTheDoublesLastBit) {
    // 10:30 made from minutes / 1440 and from a calendar time differ in the
    // last bits of the double; both bounds must still hold.
    talvo::test::TestFolder folder;
    const ArchiveFile archive = ArchiveFile::inProgramFolder(folder.path());
    const LogRecord record{PanelEventTime(9142, 630), 0, 0, 0};  // 11/01/2025 10:30
    ASSERT_TRUE(archive.append({&record, 1}));
    const QDateTime moment(QDate(2025, 1, 11), QTime(10, 30));
    const ArchiveFilter filter({{}, moment, moment}, Panels{});
    EXPECT_EQ(QueryArchive(archive, filter).records.size(), 1u);
}

}  // namespace
}  // namespace talvo::monitor
