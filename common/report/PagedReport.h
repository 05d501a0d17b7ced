#pragma once

// A report with its pages laid out once; every device paints the same pages.

#include "common/report/Pagination.h"
#include "common/report/ReportModel.h"

#include <QString>

#include <vector>

class QPaintDevice;
class QPainter;

namespace talvo::report {

class PagedReport {
public:
    explicit PagedReport(Report report);

    [[nodiscard]] const Report& report() const { return report_; }
    [[nodiscard]] const PageGeometry& geometry() const { return geometry_; }
    [[nodiscard]] int pageCount() const { return static_cast<int>(pages_.size()); }
    [[nodiscard]] const std::vector<PageLayout>& pages() const { return pages_; }

    // Paints page `page` (from 0) with a painter whose unit is one report
    // unit; the page's top-left corner is at the origin.
    void paintPage(int page, QPainter& painter) const;

    // Paints page `page` on an open painter of any device (window, printer,
    // PDF, image), scaled from report units to the device's resolution.
    void renderPage(int page, QPainter& painter, const QPaintDevice& device) const;

private:
    Report report_;
    PageGeometry geometry_;
    std::vector<PageLayout> pages_;
};

// The texts of page `page`, top to bottom, as a reader of the page sees
// them (for tests and searching).
[[nodiscard]] QStringList PageTexts(const PagedReport& report, int page);

}  // namespace talvo::report
