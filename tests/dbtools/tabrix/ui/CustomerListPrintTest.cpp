#include "dbtools/tabrix/logic/CustomerListPrint.h"
#include "dbtools/tabrix/logic/TabrixTexts.h"

#include "common/platform/LayeredSettings.h"
#include "common/platform/UserSettings.h"

#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace talvo::test {
namespace {

using tabrix::ListedCustomer;

ListedCustomer Customer(const QString& code, const QString& name, bool ticked = true) {
    return {0,
            50,
            QStringLiteral("Talvo - 2"),
            code,
            name,
            QStringLiteral("Town ") + name,
            QStringLiteral("555-") + code,
            ticked};
}

const tabrix::CustomerListCaptions kCaptions{QStringLiteral("List"),      QStringLiteral("Code"),
                                             QStringLiteral("Name"),      QStringLiteral("Town"),
                                             QStringLiteral("Telephone"), QStringLiteral("Model")};

TEST(CustomerListRecords, HeaderHasTheNumberColumnAndTheListsCaptionsAtTheirWidths) {
    const report::TableRecords table = tabrix::CustomerListRecords({}, kCaptions);
    EXPECT_EQ(table.title, QStringLiteral("List"));
    const std::vector<report::TableColumn> expected = {
        {QStringLiteral("**"), 40},         {QStringLiteral("Code"), 40},
        {QStringLiteral("Name"), 200},      {QStringLiteral("Town"), 160},
        {QStringLiteral("Telephone"), 100}, {QStringLiteral("Model"), 140}};
    EXPECT_EQ(table.columns, expected);
    EXPECT_TRUE(table.lines.empty());
    // The number column prints in the fixed-pitch font, so the right-aligned
    // numbers line up, and without a heading.
    const report::ColumnStyle number = report::StyleOfColumn(table.columns.front().heading);
    EXPECT_TRUE(number.fixedPitch);
    EXPECT_TRUE(number.heading.isEmpty());
}

TEST(CustomerListRecords, EveryListedCustomerInListOrderTickedOrNot) {
    const std::vector<ListedCustomer> customers = {
        Customer(QStringLiteral("0007"), QStringLiteral("Zeta")),
        Customer(QStringLiteral("0002"), QStringLiteral("Alpha"), false),
        Customer(QStringLiteral("0100"), QStringLiteral("Mu"))};
    const report::TableRecords table = tabrix::CustomerListRecords(customers, kCaptions);
    const std::vector<QStringList> expected = {
        {"    1", "0007", "Zeta", "Town Zeta", "555-0007", "Talvo - 2"},
        {"    2", "0002", "Alpha", "Town Alpha", "555-0002", "Talvo - 2"},
        {"    3", "0100", "Mu", "Town Mu", "555-0100", "Talvo - 2"}};
    EXPECT_EQ(table.lines, expected);
}

TEST(CustomerListRecords, RunningNumbersAreRightAlignedInFiveCharacters) {
    struct Case {
        std::size_t row;
        const char* number;
    };
    const std::vector<ListedCustomer> customers(123456, Customer("0001", "A"));
    const report::TableRecords table = tabrix::CustomerListRecords(customers, kCaptions);
    for (const Case& c : {Case{0, "    1"}, Case{9, "   10"}, Case{99, "  100"},
                          Case{9998, " 9999"}, Case{99998, "99999"}, Case{123455, "123456"}})
        EXPECT_EQ(table.lines.at(c.row).front(), QLatin1String(c.number)) << c.row;
}

TEST(CustomerListRecords, CellsThatLookLikeCommandsAreNotTakenForThem) {
    // A name is never the first cell, so "&&" or "__" as a name prints as
    // text rather than starting a page or drawing a rule.
    const std::vector<ListedCustomer> customers = {
        Customer(QStringLiteral("0001"), QStringLiteral("&&")),
        Customer(QStringLiteral("0002"), QStringLiteral("__"))};
    const report::Report report =
        tabrix::CustomerListReport(customers, kCaptions, tabrix::CustomerListPage{});
    ASSERT_EQ(report.sections.size(), 1U);
    EXPECT_EQ(report.sections.front().details.size(), 2U);
    EXPECT_TRUE(report.sections.front().details.front().rules.empty());
}

TEST(CustomerListReport, PortraitWithInstallerLinesAndTheTitleAtTheFoot) {
    tabrix::CustomerListPage page;
    page.installer.Name = QStringLiteral("Fire & Co");
    page.installer.Tel = QStringLiteral("0123");
    page.printedAt = QDateTime(QDate(2026, 12, 13), QTime(10, 30));
    page.printedAtFormat = QStringLiteral("Printed %1");
    page.pageFormat = QStringLiteral("Page %1 of %2");
    const report::Report report = tabrix::CustomerListReport(
        {Customer(QStringLiteral("0001"), QStringLiteral("Alpha"))}, kCaptions, page);
    EXPECT_EQ(report.orientation, report::Orientation::Portrait);
    QStringList foot;
    for (const report::TextItem& item : report.pageFooter.texts) foot += item.lines;
    EXPECT_TRUE(foot.contains(QStringLiteral("List")));
    EXPECT_TRUE(foot.contains(QStringLiteral("Page %1 of %2")));
    EXPECT_TRUE(std::ranges::any_of(foot, [](const QString& line) {
        return line.startsWith(QStringLiteral("Printed ")) && line.contains(QStringLiteral("30"));
    }));
    QStringList title;
    for (const report::TextItem& item : report.sections.front().title.texts) title += item.lines;
    EXPECT_TRUE(title.contains(QStringLiteral("Fire & Co")));
    EXPECT_TRUE(title.contains(QStringLiteral("0123")));
    EXPECT_FALSE(title.contains(QString())) << "empty installer lines are left out";
}

TEST(TabrixPrintHeader, ReadFromTheUserSectionOfItsKeyWithPicturesKeptInBounds) {
    TestFolder folder;  // redirects the per-user settings
    {
        IniFile store = UserSettings::open(QStringLiteral("Software\\Wendle"));
        store.writeString(QStringLiteral("User"), QStringLiteral("Name"), QStringLiteral("Rossi"));
        store.writeString(QStringLiteral("User"), QStringLiteral("Path"), QStringLiteral("x.bmp"));
        store.writeInteger(QStringLiteral("User"), QStringLiteral("H"), 80);
        store.writeInteger(QStringLiteral("User"), QStringLiteral("W"), -5);
        ASSERT_TRUE(store.save());
    }
    const Tag_ImpStampa header = tabrix::ReadTabrixPrintHeader();
    EXPECT_EQ(header.Name, QStringLiteral("Rossi"));
    EXPECT_EQ(header.Address, QString());
    EXPECT_EQ(header.BitMap.Path, QStringLiteral("x.bmp"));
    EXPECT_EQ(header.BitMap.H, 80);
    EXPECT_EQ(header.BitMap.W, 0);
}

TEST(TabrixPrintHeader, TheHeaderSetInTheConsoleHeadsTheListUnlessTheManagerHasItsOwn) {
    TestFolder folder;  // redirects the per-user settings
    {
        // What the console's print set-up stores.
        IniFile console = UserSettings::open(QString::fromLatin1(kConsoleSettingsKey));
        console.writeString(QStringLiteral("User"), QStringLiteral("Name"),
                            QStringLiteral("Fire & Co"));
        console.writeString(QStringLiteral("User"), QStringLiteral("Tel"), QStringLiteral("0123"));
        ASSERT_TRUE(console.save());
    }
    Tag_ImpStampa header = tabrix::ReadTabrixPrintHeader();
    EXPECT_EQ(header.Name, QStringLiteral("Fire & Co"));
    EXPECT_EQ(header.Tel, QStringLiteral("0123"));
    {
        IniFile own = UserSettings::open(QStringLiteral("Software\\Wendle"));
        own.writeString(QStringLiteral("User"), QStringLiteral("Name"), QStringLiteral("Rossi"));
        ASSERT_TRUE(own.save());
    }
    header = tabrix::ReadTabrixPrintHeader();
    EXPECT_EQ(header.Name, QStringLiteral("Rossi"));
    EXPECT_EQ(header.Tel, QStringLiteral("0123"));
}

}  // namespace
}  // namespace talvo::test
