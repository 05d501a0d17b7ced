#include "common/report/TableReport.h"
#include "common/widgets/ReportPreview.h"
#include "tests/common/widgets/TestApplication.h"
#include "tests/support/PdfText.h"
#include "tests/support/RecordingProgressSink.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolders.h"

#include <QFile>
#include <QPrinter>

#include <gtest/gtest.h>

namespace talvo {
namespace {

ReportPreviewTexts Texts() {
    ReportPreviewTexts texts;
    texts.pageOf = QStringLiteral("Page %1 of %2");
    texts.pdfFailed = QStringLiteral("cannot write %1: %2");
    return texts;
}

// Three pages: a long table, then a second titled one.
report::PagedReport ThreePages() {
    report::TableRecords table{QStringLiteral("Long list"), {{QStringLiteral("Row"), 100}}, {}};
    for (int i = 0; i < 60; ++i) table.lines.push_back({QStringLiteral("row%1").arg(i)});
    table.lines.push_back({QStringLiteral("&&"), QStringLiteral("Tail list")});
    report::ReportFrame frame;
    frame.orientation = report::Orientation::Landscape;
    frame.pageFormat = QStringLiteral("Page %1");
    return report::PagedReport(report::BuildTableReport({table}, frame));
}

class ReportPreviewTest : public testing::Test {
protected:
    void SetUp() override { test::TestApplication(); }
    test::TestFolder folder_;
    test::ScriptedDialogs dialogs_;
};

// A landscape A4 page is wider than the window: the preview opens at the
// zoom that shows the whole page.
TEST_F(ReportPreviewTest, OpensWithTheWholePageInView) {
    ReportPreview preview(ThreePages(), Texts(), dialogs_);
    preview.resize(900, 700);
    preview.show();
    EXPECT_LT(preview.zoom(), 1.0);
    EXPECT_LE(preview.pageViewSize().width(), preview.viewSize().width());
    EXPECT_LE(preview.pageViewSize().height(), preview.viewSize().height());
    EXPECT_GE(preview.pageViewSize().width() + 2, preview.viewSize().width())
        << "as large as the view allows: the page's width is the limit";
}

TEST_F(ReportPreviewTest, NavigationStaysWithinThePages) {
    ReportPreview preview(ThreePages(), Texts(), dialogs_);
    ASSERT_EQ(preview.report().pageCount(), 3);
    EXPECT_EQ(preview.pageLabelText(), QStringLiteral("Page 1 of 3"));
    preview.showPage(-4);
    EXPECT_EQ(preview.currentPage(), 0);
    preview.showPage(2);
    EXPECT_EQ(preview.pageLabelText(), QStringLiteral("Page 3 of 3"));
    preview.showPage(9);
    EXPECT_EQ(preview.currentPage(), 2);
    preview.setZoom(100);
    EXPECT_LE(preview.zoom(), 4.0);
    preview.setZoom(0.01);
    EXPECT_GE(preview.zoom(), 0.25);
    preview.show();
    const QImage shot = preview.grab().toImage();
    EXPECT_FALSE(shot.isNull());
}

TEST_F(ReportPreviewTest, ExportWritesThePdfAndAFailureIsShown) {
    ReportPreview preview(ThreePages(), Texts(), dialogs_);
    const QString pdf = folder_.file(QStringLiteral("out.pdf"));
    preview.choosePdfPath = [&] { return pdf; };
    preview.exportPdf();
    EXPECT_TRUE(dialogs_.shown().empty());
    const auto pages = test::PdfPageTexts(pdf);
    ASSERT_TRUE(pages.has_value());
    ASSERT_EQ(pages->size(), 3);
    EXPECT_TRUE(pages->at(2).contains(QStringLiteral("Tail list")));

    // A folder that is not there takes no file.
    const QString nowhere = folder_.file(QStringLiteral("missing/out.pdf"));
    preview.choosePdfPath = [&] { return nowhere; };
    preview.exportPdf();
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_TRUE(dialogs_.lastText().startsWith(QStringLiteral("cannot write ") + nowhere));
    EXPECT_EQ(dialogs_.shown().back().kind, MessageKind::Error);

    dialogs_.clear();
    preview.choosePdfPath = [] { return QString(); };  // cancelled
    preview.exportPdf();
    EXPECT_TRUE(dialogs_.shown().empty());
}

TEST_F(ReportPreviewTest, ExportAddsThePdfSuffixWhenTheNameLacksIt) {
    struct Case {
        const char* chosen;
        const char* written;
    };
    const Case cases[] = {{"report", "report.pdf"},
                          {"report.pdf", "report.pdf"},
                          {"REPORT.PDF", "REPORT.PDF"},
                          {"report.txt", "report.txt.pdf"},
                          {"report.pdf.old", "report.pdf.old.pdf"}};
    ReportPreview preview(ThreePages(), Texts(), dialogs_);
    for (const Case& c : cases) {
        const QString chosen = folder_.file(QString::fromLatin1(c.chosen));
        const QString written = folder_.file(QString::fromLatin1(c.written));
        EXPECT_EQ(WithPdfSuffix(chosen), written) << c.chosen;
        preview.choosePdfPath = [&] { return chosen; };
        preview.exportPdf();
        EXPECT_TRUE(test::PdfPageTexts(written).has_value()) << c.chosen;
        if (chosen != written) {
            EXPECT_FALSE(QFile::exists(chosen)) << c.chosen;
        }
        QFile::remove(written);
    }
    EXPECT_TRUE(dialogs_.shown().empty());
    EXPECT_EQ(WithPdfSuffix(QString()), QString());
}

TEST_F(ReportPreviewTest, PrintGoesToTheChosenPrinter) {
    ReportPreview preview(ThreePages(), Texts(), dialogs_);
    const QString pdf = folder_.file(QStringLiteral("printed.pdf"));
    preview.choosePrinter = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    preview.print();
    const auto pages = test::PdfPageTexts(pdf);
    ASSERT_TRUE(pages.has_value());
    EXPECT_EQ(pages->size(), 3);
    EXPECT_TRUE(pages->at(0).contains(QStringLiteral("row0")));
}

TEST_F(ReportPreviewTest, PrintingWithoutPreviewReportsEachPage) {
    const report::PagedReport report = ThreePages();
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = folder_.file(QStringLiteral("direct.pdf"));
    printer.setOutputFileName(pdf);
    test::RecordingProgressSink progress;
    ASSERT_TRUE(PrintWithoutPreview(report, printer, progress));
    EXPECT_EQ(progress.lastMaximum(), 3);
    EXPECT_EQ(progress.advancedSinceMaximum(), 3);
    ASSERT_FALSE(progress.messages().empty());
    EXPECT_EQ(progress.messages().back().action, ProgressAction::Hide);
    const auto pages = test::PdfPageTexts(pdf);
    ASSERT_TRUE(pages.has_value());
    EXPECT_EQ(pages->size(), 3);
}

}  // namespace
}  // namespace talvo
