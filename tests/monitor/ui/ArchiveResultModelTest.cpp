#include "monitor/ui/logic/ArchiveResultModel.h"

#include "monitor/engine/MonitorLanguage.h"
#include "monitor/engine/archive/ArchiveTime.h"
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

}  // namespace
}  // namespace talvo::test
