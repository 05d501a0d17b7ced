#include "common/report/PagedReport.h"
#include "common/report/TableReport.h"
#include "common/report/TextMeasure.h"
#include "tests/common/report/ReportTestApp.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace talvo::report {
namespace {

class TableReportTest : public testing::Test {
protected:
    void SetUp() override { test::ReportTestApplication(); }

    static ReportFrame Frame() {
        ReportFrame frame;
        frame.orientation = Orientation::Landscape;
        frame.customerLines = {QStringLiteral("0042 Rossi"), QStringLiteral("Via Roma 1")};
        frame.installerLines = {QStringLiteral("Installer Ltd")};
        frame.printedAt = QStringLiteral("13/12/2026 10:00");
        frame.pageFormat = QStringLiteral("Page %1 of %2");
        return frame;
    }
};

struct StarsCase {
    QString heading;
    QString printed;
    bool fixedPitch;
    double points;
};

TEST_F(TableReportTest, HeadingStarsPickTheCellFont) {
    const std::vector<StarsCase> cases{
        {QStringLiteral("**Code"), QStringLiteral("Code"), true, 8},
        {QStringLiteral("***Code"), QStringLiteral("Code"), true, 7},
        {QStringLiteral("****Code"), QStringLiteral("Code"), true, 6},
        {QStringLiteral("*Code"), QStringLiteral("*Code"), false, 8},
        {QStringLiteral("Code"), QStringLiteral("Code"), false, 8},
        {QStringLiteral("**"), QString(), true, 8},
    };
    for (const StarsCase& c : cases) {
        const ColumnStyle style = StyleOfColumn(c.heading);
        EXPECT_EQ(style.heading, c.printed) << c.heading.toStdString();
        EXPECT_EQ(style.fixedPitch, c.fixedPitch) << c.heading.toStdString();
        EXPECT_DOUBLE_EQ(style.cellFont.pointSizeF(), c.points) << c.heading.toStdString();
        EXPECT_EQ(style.cellFont.family(),
                  c.fixedPitch ? QStringLiteral("Courier New") : QStringLiteral("Arial"));
        if (c.fixedPitch) {
            EXPECT_TRUE(QFontInfo(style.cellFont).fixedPitch());
        }
    }
}

TEST_F(TableReportTest, FixedPitchColumnPrintsItsCellsInThatFontWithoutStars) {
    const TableRecords table{QStringLiteral("List"),
                             {{QStringLiteral("****Number"), 60}, {QStringLiteral("Name"), 100}},
                             {{QStringLiteral("1"), QStringLiteral("Rossi")}}};
    const Report report = BuildTableReport({table}, Frame());
    ASSERT_EQ(report.sections.size(), 1u);
    const Section& section = report.sections[0];
    ASSERT_EQ(section.pageHeader.texts.size(), 2u);
    EXPECT_EQ(section.pageHeader.texts[0].lines, QStringList{QStringLiteral("Number")});
    ASSERT_EQ(section.details.size(), 1u);
    const auto& cells = section.details[0].texts;
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_TRUE(QFontInfo(cells[0].font).fixedPitch());
    EXPECT_DOUBLE_EQ(cells[0].font.pointSizeF(), 6);
    EXPECT_FALSE(QFontInfo(cells[1].font).fixedPitch());
    // The second column starts after the first's width and the gap.
    EXPECT_DOUBLE_EQ(cells[1].box.left(), 70);
}

TEST_F(TableReportTest, FixedPitchCellsKeepTheirPaddingOtherCellsLoseIt) {
    // Numbers padded on the left line up on their last digit only when the
    // padding survives in the fixed-pitch column.
    const TableRecords table{QStringLiteral("List"),
                             {{QStringLiteral("**"), 60}, {QStringLiteral("Name"), 100}},
                             {{QStringLiteral("    7"), QStringLiteral("  Rossi  ")},
                              {QStringLiteral("  123"), QStringLiteral("Bianchi")}}};
    const Report report = BuildTableReport({table}, Frame());
    ASSERT_EQ(report.sections.size(), 1u);
    const auto& details = report.sections[0].details;
    ASSERT_EQ(details.size(), 2u);
    EXPECT_EQ(details[0].texts[0].lines, QStringList{QStringLiteral("    7")});
    EXPECT_EQ(details[1].texts[0].lines, QStringList{QStringLiteral("  123")});
    EXPECT_EQ(details[0].texts[1].lines, QStringList{QStringLiteral("Rossi")});
    EXPECT_DOUBLE_EQ(TextWidth(details[0].texts[0].lines.front(), details[0].texts[0].font),
                     TextWidth(details[1].texts[0].lines.front(), details[1].texts[0].font));
}

TEST_F(TableReportTest, RuleLinePrintsARuleAndNoCells) {
    const TableRecords table{QStringLiteral("List"),
                             {{QStringLiteral("A"), 50}, {QStringLiteral("B"), 50}},
                             {{QStringLiteral("__"), QStringLiteral("hidden")}}};
    const Report report = BuildTableReport({table}, Frame());
    const Band& band = report.sections.at(0).details.at(0);
    EXPECT_TRUE(band.texts.empty());
    ASSERT_EQ(band.rules.size(), 1u);
    EXPECT_DOUBLE_EQ(band.rules[0].line.length(), 110);
}

TEST_F(TableReportTest, NewTitleLineStartsASectionWithTheSameColumns) {
    const TableRecords table{QStringLiteral("First"),
                             {{QStringLiteral("A"), 50}},
                             {{QStringLiteral("1")},
                              {QStringLiteral("&&"), QStringLiteral("Second")},
                              {QStringLiteral("2")},
                              {QStringLiteral("3")}}};
    const PagedReport paged(BuildTableReport({table}, Frame()));
    ASSERT_EQ(paged.report().sections.size(), 2u);
    EXPECT_EQ(paged.report().sections[0].details.size(), 1u);
    EXPECT_EQ(paged.report().sections[1].details.size(), 2u);
    ASSERT_EQ(paged.pageCount(), 2);
    const QStringList first = PageTexts(paged, 0);
    const QStringList second = PageTexts(paged, 1);
    EXPECT_TRUE(first.contains(QStringLiteral("First")));
    EXPECT_FALSE(first.contains(QStringLiteral("Second")));
    EXPECT_TRUE(second.contains(QStringLiteral("Second")));
    EXPECT_TRUE(second.contains(QStringLiteral("A")));  // headings repeat
    EXPECT_TRUE(second.contains(QStringLiteral("3")));
    EXPECT_FALSE(first.contains(QStringLiteral("&&")));
    EXPECT_TRUE(second.contains(QStringLiteral("Page 2 of 2")));
}

TEST_F(TableReportTest, WideCellsAndHeadingsWrapAndGrowTheirBand) {
    const QString longText = QStringLiteral("word ").repeated(30).trimmed();
    const TableRecords table{QStringLiteral("List"),
                             {{longText, 60}, {QStringLiteral("Short"), 60}},
                             {{QStringLiteral("x")}, {longText, QStringLiteral("y")}}};
    const Report report = BuildTableReport({table}, Frame());
    const Section& section = report.sections.at(0);
    const double line = LineHeight(ReportFont(QStringLiteral("Arial"), 8));
    EXPECT_GT(section.pageHeader.texts.at(0).lines.size(), 3);
    EXPECT_GT(section.pageHeader.height, 3 * line);
    EXPECT_DOUBLE_EQ(section.details.at(0).height, 17);
    const TextItem& wrapped = section.details.at(1).texts.at(0);
    EXPECT_GT(wrapped.lines.size(), 3);
    EXPECT_EQ(wrapped.lines.join(QLatin1Char(' ')), longText);
    for (const QString& l : wrapped.lines) EXPECT_LE(TextWidth(l, wrapped.font), 60.5);
    EXPECT_GE(section.details.at(1).height, wrapped.lines.size() * line);
}

TEST_F(TableReportTest, ZeroWidthColumnPrintsNothingAndKeepsTheOthersPlaced) {
    const TableRecords table{QStringLiteral("List"),
                             {{QStringLiteral("Hidden"), 0}, {QStringLiteral("Shown"), 50}},
                             {{QStringLiteral("gone"), QStringLiteral("kept")}}};
    const PagedReport paged(BuildTableReport({table}, Frame()));
    const QStringList texts = PageTexts(paged, 0);
    EXPECT_FALSE(texts.contains(QStringLiteral("gone")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Hidden")));
    EXPECT_TRUE(texts.contains(QStringLiteral("kept")));
    EXPECT_DOUBLE_EQ(paged.report().sections[0].details[0].texts.at(0).box.left(), 10);
}

TEST_F(TableReportTest, EachTableStartsItsOwnPage) {
    const TableRecords zones{QStringLiteral("Zones"), {{QStringLiteral("Z"), 50}}, {}};
    const TableRecords outputs{QStringLiteral("Outputs"), {{QStringLiteral("O"), 50}}, {}};
    const PagedReport paged(BuildTableReport({zones, outputs}, Frame()));
    ASSERT_EQ(paged.pageCount(), 2);
    EXPECT_TRUE(PageTexts(paged, 0).contains(QStringLiteral("Zones")));
    EXPECT_TRUE(PageTexts(paged, 1).contains(QStringLiteral("Outputs")));
    EXPECT_TRUE(PageTexts(paged, 1).contains(QStringLiteral("0042 Rossi")));
}

}  // namespace
}  // namespace talvo::report
