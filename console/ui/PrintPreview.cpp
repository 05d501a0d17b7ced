#include "console/ui/PrintPreview.h"

#include "common/i18n/ConsoleText.h"
#include "console/ui/ProductPicture.h"

namespace talvo::console {

ReportPreviewTexts ConsolePreviewTexts(const printouts::TextLookup& text) {
    ReportPreviewTexts texts;
    texts.caption = text(i18n::kPreviewCaptionText);
    texts.firstPage = text(i18n::kFirstPageText);
    texts.previousPage = text(i18n::kPreviousPageText);
    texts.nextPage = text(i18n::kNextPageText);
    texts.lastPage = text(i18n::kLastPageText);
    texts.zoomIn = text(i18n::kZoomInText);
    texts.zoomOut = text(i18n::kZoomOutText);
    texts.pageOf = text(i18n::kPageOfText);
    texts.print = text(i18n::kPrintButtonText);
    texts.exportPdf = text(i18n::kExportPdfText);
    texts.close = text(i18n::kCloseText);
    texts.pdfFilter = text(i18n::kPdfFilterText);
    texts.pdfFailed = text(i18n::kPdfWriteFailedText);
    texts.printFailed = text(i18n::kPrintFailedText);
    return texts;
}

report::PagedReport ConsolePrintout(const std::vector<printouts::PrintSection>& sections,
                                    const config::Tag_Cliente& cliente,
                                    const config::Tag_GlobalBuffer& image,
                                    const Tag_ImpStampa& settings, const QDateTime& printedAt,
                                    const printouts::TextLookup& text) {
    const report::ReportFrame frame = printouts::ConsoleReportFrame(
        cliente, settings, ProductPicture().toImage(), printedAt, text);
    return report::PagedReport(
        printouts::ConfigurationReport(sections, cliente, image, frame, text));
}

report::PagedReport PortraitTablePrintout(const report::TableRecords& table,
                                          const config::Tag_Cliente& cliente,
                                          const Tag_ImpStampa& settings, const QDateTime& printedAt,
                                          const printouts::TextLookup& text) {
    report::ReportFrame frame = printouts::ConsoleReportFrame(
        cliente, settings, ProductPicture().toImage(), printedAt, text);
    frame.orientation = report::Orientation::Portrait;
    return report::PagedReport(report::BuildTableReport({table}, frame));
}

void ShowReport(const report::PagedReport& report, const ReportShower& show,
                const printouts::TextLookup& text, Dialogs& dialogs, QWidget* parent) {
    if (show) {
        show(report);
        return;
    }
    ReportPreview preview(report, ConsolePreviewTexts(text), dialogs, parent);
    preview.exec();
}

}  // namespace talvo::console
