// Stored text as the printouts show it: rows taller than a page, very long
// text, graphemes, bidirectional controls and emoji.
#include "common/report/PagedReport.h"
#include "common/report/TableReport.h"
#include "common/report/TextMeasure.h"
#include "tests/common/report/ReportTestApp.h"

#include <gtest/gtest.h>

namespace talvo::report {
namespace {

class PrintedTextTest : public testing::Test {
protected:
    void SetUp() override { test::ReportTestApplication(); }
};

TEST_F(PrintedTextTest, ARowTallerThanAPageGoesOnOverTheNextPagesWithEveryLine) {
    QStringList description;
    for (int i = 1; i <= 3000; ++i) description << QStringLiteral("zone line %1").arg(i);
    ReportFrame frame;
    frame.printedAt = QStringLiteral("printed");
    frame.pageFormat = QStringLiteral("Page %1 of %2");
    const TableRecords table{QStringLiteral("Zones"),
                             {{QStringLiteral("Zone"), 60}, {QStringLiteral("Description"), 300}},
                             {{QStringLiteral("1"), QStringLiteral("short")},
                              {QStringLiteral("2"), description.join(QLatin1Char('\n'))},
                              {QStringLiteral("3"), QStringLiteral("after")}}};
    const PagedReport paged(BuildTableReport({table}, frame));
    ASSERT_GT(paged.pageCount(), 20);

    QStringList printed;
    for (int page = 0; page < paged.pageCount(); ++page) printed += PageTexts(paged, page);
    for (int i = 1; i <= 3000; ++i)
        ASSERT_EQ(printed.count(QStringLiteral("zone line %1").arg(i)), 1) << i;
    EXPECT_EQ(printed.count(QStringLiteral("after")), 1);

    // Every band, and every text line in it, ends above the footer.
    const double room = paged.geometry().bodyHeight() - paged.report().pageFooter.height;
    const Section& section = paged.report().sections.front();
    for (const PageLayout& page : paged.pages()) {
        for (const PlacedBand& placed : page.bands) {
            if (placed.kind != BandKind::Detail) continue;
            const Band& band = section.details.at(static_cast<std::size_t>(placed.detail));
            EXPECT_LE(placed.top + band.height, room + 0.01);
            for (const TextItem& item : band.texts)
                EXPECT_LE(item.box.top() + item.lines.size() * LineHeight(item.font),
                          band.height + 0.01);
        }
    }
}

TEST_F(PrintedTextTest, VeryLongTextWrapsWhole) {
    QString text;
    for (int i = 0; text.size() < 200'000; ++i) text += QStringLiteral("word%1 ").arg(i);
    const QFont font = ReportFont(QStringLiteral("Arial"), 8);
    const QStringList lines = WrapText(text, font, 300);
    EXPECT_GT(lines.size(), 500);
    EXPECT_EQ(lines.join(QLatin1Char(' ')), text.trimmed());
    for (const QString& line : lines) ASSERT_LE(TextWidth(line, font), 300.5) << line.toStdString();
}

// A word wider than its column breaks between graphemes: never between a
// letter and its accent, nor inside a surrogate pair.
TEST_F(PrintedTextTest, WordsBreakBetweenGraphemesOnly) {
    const QFont font = ReportFont(QStringLiteral("Arial"), 8);
    const QString accented = QStringLiteral("e\u0301").repeated(40);
    const QString astral =
        QStringLiteral("A").repeated(7) + QString::fromUcs4(U"\U0001D49C").repeated(30);
    for (const QString& word : {accented, astral}) {
        const QStringList lines = WrapText(word, font, 30);
        ASSERT_GT(lines.size(), 1);
        EXPECT_EQ(lines.join(QString()), word);
        for (const QString& line : lines) {
            EXPECT_FALSE(line.front().isLowSurrogate() || line.back().isHighSurrogate());
            EXPECT_NE(line.front(), QChar(0x0301));
        }
    }
}

// Words go to the next line whole; only a word wider than the column breaks,
// and it starts a line of its own.
TEST_F(PrintedTextTest, OnlyAWordWiderThanTheColumnBreaksInside) {
    const QFont font = ReportFont(QStringLiteral("Arial"), 8, true);
    EXPECT_EQ(WrapText(QStringLiteral("Codice utente"), font, 50),
              (QStringList{QStringLiteral("Codice"), QStringLiteral("utente")}));
    const QStringList lines = WrapText(QStringLiteral("ab ") + QString(40, u'W'), font, 40);
    ASSERT_GT(lines.size(), 2);
    EXPECT_EQ(lines.front(), QStringLiteral("ab"));
    EXPECT_EQ(lines.mid(1).join(QString()), QString(40, u'W'));
}

TEST_F(PrintedTextTest, BidirectionalControlsAreShownNotObeyed) {
    struct Case {
        QString stored;
        QString printed;
    };
    const Case cases[] = {
        {QStringLiteral("Zona \u202Eord"), QStringLiteral("Zona <U+202E>ord")},
        {QStringLiteral("a\u2067b\u2069c"), QStringLiteral("a<U+2067>b<U+2069>c")},
        {QStringLiteral("x\u200Fy\u061C"), QStringLiteral("x<U+200F>y<U+061C>")},
        {QStringLiteral("Città"), QStringLiteral("Città")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrintableText(c.stored), c.printed);
        EXPECT_EQ(WrapText(c.stored, ReportFont(QStringLiteral("Arial"), 8), 500),
                  QStringList{c.printed});
    }
}

// An emoji prints as itself where a font draws it, else as a visible mark:
// never as nothing, never as half a surrogate pair.
TEST_F(PrintedTextTest, EmojiPrintAsThemselvesOrAMarkNeverAsNothing) {
    const QString smile = QString::fromUcs4(U"\U0001F600");
    const QString printed = PrintableText(QStringLiteral("Ok ") + smile);
    EXPECT_TRUE(printed == QStringLiteral("Ok ") + smile || printed == QStringLiteral("Ok \uFFFD"))
        << printed.toStdString();
    EXPECT_EQ(PrintableText(QStringLiteral("A") + QChar(0xD83D)), QStringLiteral("A\uFFFD"));
}

}  // namespace
}  // namespace talvo::report
