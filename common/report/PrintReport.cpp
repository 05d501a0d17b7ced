#include "common/report/PrintReport.h"

#include "common/platform/ProgressSink.h"
#include "common/report/PagedReport.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

namespace talvo::report {

bool PrintReport(const PagedReport& report, QPagedPaintDevice& device, ProgressSink* progress) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                     report.report().orientation == Orientation::Portrait
                                         ? QPageLayout::Portrait
                                         : QPageLayout::Landscape,
                                     QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&device)) return false;
    if (progress != nullptr) progress->post(ProgressAction::SetMaximum, report.pageCount());
    for (int page = 0; page < report.pageCount(); ++page) {
        if (page > 0) device.newPage();
        report.renderPage(page, painter, device);
        if (progress != nullptr) {
            progress->post(ProgressAction::Advance, 1);
            progress->processEvents();
        }
    }
    const bool finished = painter.end();
    if (progress != nullptr) progress->post(ProgressAction::Hide);
    return finished;
}

}  // namespace talvo::report
