#include "monitor/ui/logic/ArchiveResultModel.h"

#include "common/monitor/MonitorLanguage.h"
#include "common/monitor/archive/ArchiveTime.h"
#include "monitor/ui/logic/LogWindowTexts.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

namespace talvo::test {
namespace {

using monitor::ArchiveResultModel;
using monitor::LogRecord;

class ArchiveResultModelTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(monitor::LoadMonitorLanguage(language_, folder_.path(), QStringLiteral("English"),
                                               ResourcesFolder()),
                  std::nullopt);
        panels_[1].Name = QStringLiteral("Boiler house");
        panels_[1].PowerSupply[3] = QStringLiteral("Roof supply");
    }

    TestFolder folder_;
    i18n::LanguageTable language_;
    monitor::Panels panels_{};
};

TEST_F(ArchiveResultModelTest, AMillionRecordsAreRowsWhoseTextsAreMadeOnDemand) {
    constexpr int kRows = 1'000'000;
    const double time = monitor::ArchiveTimeOf(QDateTime(QDate(2026, 5, 4), QTime(23, 59)));
    std::vector<LogRecord> records(kRows, LogRecord{time, 1, 10, 0});
    records.back() = LogRecord{time, 1, 61, 3};  // power station 4
    ArchiveResultModel model(panels_, language_);
    model.setRecords(std::move(records));
    ASSERT_EQ(model.rowCount(), kRows);
    ASSERT_EQ(model.columnCount(), 5);
    const auto cell = [&](int row, int column) {
        return model.data(model.index(row, column), Qt::DisplayRole).toString();
    };
    EXPECT_EQ(cell(kRows - 1, 0), QStringLiteral("1000000"));
    EXPECT_EQ(cell(kRows - 1, 1), QStringLiteral("Boiler house"));
    EXPECT_EQ(cell(kRows - 1, 2), QStringLiteral("04/05/2026 23.59"));
    EXPECT_EQ(cell(kRows - 1, 3), language_.lookupText(3061));
    EXPECT_EQ(cell(kRows - 1, 4), QStringLiteral("Roof supply"));
    EXPECT_FALSE(model.data(model.index(0, 1), Qt::EditRole).isValid()) << "display only";
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(),
                  language_.lookupText(std::array{2001, 144, 2002, 2003, 2004}[column]));
    model.setRecords({});
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(ArchiveResultModelTest, RecordsAreListedByTimeEqualTimesInFileOrder) {
    const auto at = [](int hour) {
        return monitor::ArchiveTimeOf(QDateTime(QDate(2026, 5, 4), QTime(hour, 0)));
    };
    // Background archiving ran behind a viewer's archive: 9:00 was written
    // after 11:00.
    ArchiveResultModel model(panels_, language_);
    model.setRecords({LogRecord{at(10), 1, 1, 0}, LogRecord{at(11), 1, 2, 0},
                      LogRecord{at(9), 1, 3, 0}, LogRecord{at(10), 1, 4, 0}});
    std::vector<int> codes;
    for (const LogRecord& record : model.records()) codes.push_back(record.code);
    EXPECT_EQ(codes, (std::vector<int>{3, 1, 4, 2}));
    EXPECT_EQ(model.data(model.index(0, 2), Qt::DisplayRole).toString(),
              QStringLiteral("04/05/2026 09.00"));
}

struct CountCase {
    const char* language;
    int text;
    qint64 count;
    const char* expected;
};

class CountTexts : public testing::TestWithParam<CountCase> {};

TEST_P(CountTexts, OneAndManyReadRightInEachLanguage) {
    const CountCase& c = GetParam();
    TestFolder folder;
    i18n::LanguageTable language;
    ASSERT_EQ(monitor::LoadMonitorLanguage(language, folder.path(), QString::fromLatin1(c.language),
                                           ResourcesFolder()),
              std::nullopt);
    EXPECT_EQ(monitor::CountText(language.lookupText(c.text), c.count),
              QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, CountTexts,
    testing::Values(CountCase{"English", 6403, 1, "1 new event archived"},
                    CountCase{"English", 6403, 7, "7 new events archived"},
                    CountCase{"English", 6422, 0, "No record found"},
                    CountCase{"English", 6422, 1, "1 record found"},
                    CountCase{"English", 6422, 12, "12 records found"},
                    CountCase{"Italiano", 6403, 1, "1 nuovo evento archiviato"},
                    CountCase{"Italiano", 6403, 2, "2 nuovi eventi archiviati"},
                    CountCase{"English", 6427, 1,
                              "Delete 1 record from the event archive? It cannot be restored."}));

TEST(CountText, FormsAndPlainTexts) {
    EXPECT_EQ(monitor::CountText(QStringLiteral("%1 rows"), 1), QStringLiteral("1 rows"));
    EXPECT_EQ(monitor::CountText(QStringLiteral("one|%1 more"), 1), QStringLiteral("one"));
    EXPECT_EQ(monitor::CountText(QStringLiteral("one|%1 more"), 0), QStringLiteral("0 more"));
    EXPECT_EQ(monitor::CountText(QStringLiteral("none|one|%1 more"), 0), QStringLiteral("none"));
    EXPECT_EQ(monitor::CountText(QStringLiteral("%1 gone, %2 kept|%1 gone, %2 kept"), 3).arg(4),
              QStringLiteral("3 gone, 4 kept"));
}

}  // namespace
}  // namespace talvo::test
