#include "common/report/PagedReport.h"
#include "common/report/PdfExport.h"
#include "common/report/TableReport.h"
#include "tests/common/report/ReportTestApp.h"
#include "tests/support/PdfText.h"
#include "tests/support/TestFolders.h"

#include <QFile>

#include <gtest/gtest.h>

namespace talvo::report {
namespace {

class PdfExportTest : public testing::Test {
protected:
    void SetUp() override { test::ReportTestApplication(); }
    test::TestFolder folder_;
};

TEST_F(PdfExportTest, PagesHoldTheirTitlesHeadingsAndCells) {
    TableRecords table{QStringLiteral("Customer list"),
                       {{QStringLiteral("**Number"), 60}, {QStringLiteral("Name"), 200}},
                       {}};
    for (int i = 1; i <= 120; ++i)
        table.lines.push_back({QString::number(i), QStringLiteral("Customer%1").arg(i)});
    table.lines.push_back({QStringLiteral("&&"), QStringLiteral("Second list")});
    table.lines.push_back({QStringLiteral("999"), QStringLiteral("LastCustomer")});
    ReportFrame frame;
    frame.pageFormat = QStringLiteral("Page %1");
    frame.printedAt = QStringLiteral("printed-now");
    const PagedReport paged(BuildTableReport({table}, frame));
    ASSERT_GE(paged.pageCount(), 3);

    const QString pdf = folder_.file(QStringLiteral("list.pdf"));
    QString error;
    ASSERT_TRUE(ExportPdf(paged, pdf, &error)) << error.toStdString();
    const auto pages = test::PdfPageTexts(pdf);
    ASSERT_TRUE(pages.has_value()) << "pdftotext (poppler-utils) is needed";
    ASSERT_EQ(pages->size(), paged.pageCount());

    EXPECT_TRUE(pages->front().contains(QStringLiteral("Customer list")));
    EXPECT_TRUE(pages->front().contains(QStringLiteral("Number")));
    EXPECT_FALSE(pages->front().contains(QStringLiteral("**")));
    EXPECT_TRUE(pages->front().contains(QStringLiteral("Customer1 ")) ||
                pages->front().contains(QStringLiteral("Customer1\n")));
    EXPECT_TRUE(pages->front().contains(QStringLiteral("Page 1")));
    // Every page the pagination gave carries the texts it placed there.
    for (int page = 0; page < paged.pageCount(); ++page) {
        for (const QString& text : PageTexts(paged, page))
            EXPECT_TRUE(pages->at(page).contains(text))
                << "page " << page + 1 << " lacks " << text.toStdString();
    }
    EXPECT_TRUE(pages->back().contains(QStringLiteral("Second list")));
    EXPECT_TRUE(pages->back().contains(QStringLiteral("LastCustomer")));
    EXPECT_FALSE(pages->front().contains(QStringLiteral("Customer120")));
}

TEST_F(PdfExportTest, RefusesToWriteThroughAFolder) {
    const PagedReport paged(BuildTableReport({TableRecords{QStringLiteral("T"), {}, {}}}, {}));
    QString error;
    EXPECT_FALSE(ExportPdf(paged, folder_.path(), &error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace talvo::report
