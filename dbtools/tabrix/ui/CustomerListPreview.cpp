#include "dbtools/tabrix/ui/CustomerListPreview.h"

#include "dbtools/tabrix/logic/TabrixTexts.h"

#include "common/platform/Clock.h"

namespace talvo::tabrix {

ReportPreviewTexts TabrixPreviewTexts(const TabrixTexts& texts) {
    const auto t = [&](TabrixText number, const char* fallback) {
        return texts.text(number, QString::fromUtf8(fallback));
    };
    ReportPreviewTexts preview;
    preview.caption = t(TabrixText::PreviewCaption, "Print preview");
    preview.firstPage = t(TabrixText::FirstPage, "First page");
    preview.previousPage = t(TabrixText::PreviousPage, "Previous page");
    preview.nextPage = t(TabrixText::NextPage, "Next page");
    preview.lastPage = t(TabrixText::LastPage, "Last page");
    preview.zoomIn = t(TabrixText::ZoomIn, "Zoom in");
    preview.zoomOut = t(TabrixText::ZoomOut, "Zoom out");
    preview.pageOf = t(TabrixText::PageOf, "Page %1 of %2");
    preview.print = t(TabrixText::Print, "Print");
    preview.exportPdf = t(TabrixText::ExportPdf, "Export PDF");
    preview.close = t(TabrixText::Cancel, "Close");
    preview.pdfFilter = t(TabrixText::PdfFilter, "PDF files (*.pdf)");
    preview.pdfFailed = t(TabrixText::PdfWriteFailed, "Cannot write %1: %2");
    preview.printFailed = t(TabrixText::PrintFailed, "Printing failed.");
    return preview;
}

std::unique_ptr<ReportPreview> MakeCustomerListPreview(const std::vector<ListedCustomer>& customers,
                                                       const CustomerListPrinting& printing,
                                                       QWidget* parent) {
    const TabrixTexts& texts = printing.texts;
    const CustomerListPage page{printing.installer, printing.logo, printing.clock.currentDateTime(),
                                texts.text(TabrixText::PrintedOn, QStringLiteral("Printed on %1")),
                                texts.text(TabrixText::PageOf, QStringLiteral("Page %1 of %2"))};
    auto preview = std::make_unique<ReportPreview>(
        report::PagedReport(CustomerListReport(customers, CustomerListCaptionsOf(texts), page)),
        TabrixPreviewTexts(texts), printing.dialogs, parent);
    preview->progress = printing.progress;
    return preview;
}

void PrintCustomerList(const std::vector<ListedCustomer>& customers,
                       const CustomerListPrinting& printing, QWidget* parent) {
    if (customers.empty()) return;
    const std::unique_ptr<ReportPreview> preview =
        MakeCustomerListPreview(customers, printing, parent);
    preview->exec();
}

}  // namespace talvo::tabrix
