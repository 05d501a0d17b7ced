#include "monitor/ui/logic/DescriptionLogic.h"

#include "common/monitor/MonitorLanguage.h"
#include "monitor/ui/logic/AlertContent.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

namespace talvo::test {
namespace {

// A line of a description file: the row number in 16 characters, then the
// description.
QString Line(const QString& number, const QString& description) {
    return number.leftJustified(16, QLatin1Char(' ')) + description;
}

TEST(DescriptionLogic, RowsFollowTheRecordsOrder) {
    monitor::MonitoredPanel panel;
    panel.Zone[0] = QStringLiteral("Hall");
    panel.Zone[23] = QStringLiteral("Roof");
    panel.Estinzione[1] = QStringLiteral("Server room");
    panel.Espansione[0] = QStringLiteral("East wing");
    panel.PowerSupply[3] = QStringLiteral("Basement");
    panel.LCD[0] = QStringLiteral("Reception");
    panel.Repeater[3] = QStringLiteral("Gate");
    const monitor::Descriptions rows = monitor::DescriptionsOf(panel);
    const std::pair<int, const char*> expected[] = {
        {0, "Hall"},      {23, "Roof"},      {25, "Server room"}, {26, "East wing"},
        {31, "Basement"}, {32, "Reception"}, {39, "Gate"}};
    for (const auto& [row, text] : expected)
        EXPECT_EQ(rows[static_cast<std::size_t>(row)], QString::fromLatin1(text)) << row;
    monitor::MonitoredPanel copy;
    monitor::StoreDescriptions(copy, rows);
    EXPECT_EQ(copy, panel);
}

TEST(DescriptionLogic, RowNames) {
    i18n::LanguageTable table;
    TestFolder empty;
    ASSERT_EQ(monitor::LoadMonitorLanguage(table, empty.path(), QStringLiteral("English"),
                                           ResourcesFolder()),
              std::nullopt);
    const monitor::MonitorTexts texts(table);
    const std::pair<int, const char*> names[] = {{0, "Zone  1"},           {23, "Zone  24"},
                                                 {24, "Extinguishing  1"}, {27, "Expansion  2"},
                                                 {28, "Power station  1"}, {35, "LCD keypad  4"},
                                                 {36, "Repeater  1"},      {40, ""}};
    for (const auto& [row, name] : names)
        EXPECT_EQ(monitor::DescriptionRowName(texts, row), QString::fromLatin1(name)) << row;
}

TEST(DescriptionLogic, ImportSkipsBlankAndOutOfRangeLinesAndNamesTheBadOnes) {
    const QStringList lines = {
        Line(QStringLiteral("0"), QStringLiteral("Hall")),
        QString(),
        QStringLiteral("   "),
        Line(QStringLiteral("-1"), QStringLiteral("Nowhere")),
        Line(QStringLiteral("zone"), QStringLiteral("Not a number")),
        Line(QStringLiteral("40"), QStringLiteral("Too far")),
        Line(QStringLiteral("  39  "), QStringLiteral("  Gate  ")),
        // The description ends at character 48.
        Line(QStringLiteral("5"), QString(40, QLatin1Char('x'))),
    };
    const monitor::DescriptionImport import = monitor::ParseDescriptionFile(lines);
    ASSERT_EQ(import.rows.size(), 3u);
    EXPECT_EQ(import.rows[0], std::make_pair(0, QStringLiteral("Hall")));
    EXPECT_EQ(import.rows[1], std::make_pair(39, QStringLiteral("Gate")));
    EXPECT_EQ(import.rows[2], std::make_pair(5, QString(32, QLatin1Char('x'))));
    EXPECT_EQ(import.badLines, (std::vector<int>{4, 5, 6}));
}

TEST(DescriptionLogic, StoringAProcedureTwiceLeavesOneBlockAtTheEnd) {
    const QString key = monitor::ProcedureKey(3, 11);
    ASSERT_EQ(key, QStringLiteral("0312"));
    QStringList procedures = {QStringLiteral("+++++0101+++++"), QStringLiteral("First"),
                              QStringLiteral("-----0101-----")};
    monitor::StoreProcedure(procedures, key, {QStringLiteral("Call the brigade")});
    monitor::StoreProcedure(procedures, key,
                            {QStringLiteral("Open the gate"), QStringLiteral("Call the brigade")});
    monitor::StoreProcedure(procedures, QStringLiteral("0101"), {QStringLiteral("Again")});
    EXPECT_EQ(procedures,
              (QStringList{QStringLiteral("+++++0312+++++"), QStringLiteral("Open the gate"),
                           QStringLiteral("Call the brigade"), QStringLiteral("-----0312-----"),
                           QStringLiteral("+++++0101+++++"), QStringLiteral("Again"),
                           QStringLiteral("-----0101-----")}));
}

TEST(DescriptionLogic, ABlockWithoutEndLineIsReplacedWithoutEatingTheNext) {
    QStringList procedures = {QStringLiteral("+++++0312+++++"), QStringLiteral("Old"),
                              QStringLiteral("+++++0101+++++"), QStringLiteral("Keep"),
                              QStringLiteral("-----0101-----")};
    monitor::StoreProcedure(procedures, QStringLiteral("0312"), {QStringLiteral("New")});
    EXPECT_EQ(monitor::FindProcedure(procedures, QStringLiteral("0101")),
              QStringList{QStringLiteral("Keep")});
    EXPECT_EQ(monitor::FindProcedure(procedures, QStringLiteral("0312")),
              QStringList{QStringLiteral("New")});
    EXPECT_EQ(procedures.count(QStringLiteral("+++++0312+++++")), 1);
}

}  // namespace
}  // namespace talvo::test
