#pragma once

class QPagedPaintDevice;

namespace talvo {
class ProgressSink;
}

namespace talvo::report {

class PagedReport;

// Paints every page of `report` on a paged device (a printer, a PDF
// writer), A4 in the report's orientation, one device page per report page.
// With a progress sink: the bar's maximum is the page count, each page
// advances it, and it is hidden at the end. False when the device cannot be
// painted on.
bool PrintReport(const PagedReport& report, QPagedPaintDevice& device,
                 ProgressSink* progress = nullptr);

}  // namespace talvo::report
