#include "monitor/ui/ArchivePrintout.h"

#include "common/monitor/archive/ArchiveRow.h"
#include "common/report/InstallerPicture.h"
#include "common/report/TableReport.h"
#include "monitor/ui/logic/LogWindowTexts.h"

#include <array>
#include <cmath>

namespace talvo::monitor {

namespace {

// The grid's column widths, scaled to the page.
constexpr std::array<int, 5> kColumnWidths = {60, 141, 103, 247, 185};
constexpr std::array<int, 5> kHeadingTexts = {2001, 144, 2002, 2003, 2004};
// The owner's logo is stretched into this box.
constexpr QSizeF kLogoSize(225, 113);

}  // namespace

ReportPreviewTexts MonitorPreviewTexts(const MonitorTexts& texts) {
    using namespace log_text;
    ReportPreviewTexts preview;
    preview.caption = texts.text(kPreviewCaption);
    preview.firstPage = texts.text(kFirstPage);
    preview.previousPage = texts.text(kPreviousPage);
    preview.nextPage = texts.text(kNextPage);
    preview.lastPage = texts.text(kLastPage);
    preview.zoomIn = texts.text(kZoomIn);
    preview.zoomOut = texts.text(kZoomOut);
    preview.pageOf = texts.text(kPageOf);
    preview.print = texts.text(kPreviewPrint);
    preview.exportPdf = texts.text(kExportPdf);
    preview.close = texts.text(kPreviewClose);
    preview.pdfFilter = texts.text(kPdfFilter);
    preview.pdfFailed = texts.text(kPdfFailed);
    preview.printFailed = texts.text(kPrintFailed);
    return preview;
}

report::Report ArchiveReport(std::span<const LogRecord> records, const Panels& panels,
                             const MonitorTexts& texts, const Tag_ImpStampa& header,
                             const QDateTime& printedAt) {
    report::ReportFrame frame;
    frame.orientation = report::Orientation::Portrait;
    const QStringList values = InstallerLines(header);
    for (int line = 0; line < values.size(); ++line)
        frame.installerLines.append(texts.text(log_text::kFirstHeaderLine + line) +
                                    QStringLiteral(": ") + values.at(line));
    frame.installerPicture = report::InstallerPicture(header);
    frame.installerPictureSize = kLogoSize;
    frame.printedAt = texts.text(log_text::kPrintedAt)
                          .arg(printedAt.toString(QStringLiteral("dd/MM/yyyy hh:mm")));
    frame.pageFormat = texts.text(log_text::kPageOf);

    report::TableRecords table;
    table.title = texts.text(log_text::kReportTitle);
    const double body = report::A4Page(frame.orientation).bodyWidth();
    int total = 0;
    for (const int width : kColumnWidths) total += width;
    for (std::size_t column = 0; column < kColumnWidths.size(); ++column)
        table.columns.push_back(
            {texts.text(kHeadingTexts[column]),
             static_cast<int>(std::floor(body * kColumnWidths[column] / total))});
    table.lines.reserve(records.size());
    int number = 0;
    for (const LogRecord& record : records) {
        if (!record.usable()) continue;
        const ArchiveRow row = ArchiveRowOf(++number, record, panels, texts.table());
        table.lines.push_back(
            {QString::number(row.number), row.panel, row.time, row.event, row.detail});
    }
    return report::BuildTableReport({table}, frame);
}

}  // namespace talvo::monitor
