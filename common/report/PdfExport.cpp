#include "common/report/PdfExport.h"

#include "common/platform/NativePath.h"
#include "common/platform/OutputPath.h"
#include "common/report/PagedReport.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace talvo::report {

bool ExportPdf(const PagedReport& report, const QString& path, QString* error) {
    const QString target = NativePath(path);
    if (const auto refusal = RefusalToReplace(target, Replaceable::RegularFile)) {
        if (error != nullptr) *error = *refusal;
        return false;
    }
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (error != nullptr) *error = file.errorString();
        return false;
    }
    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(report.report().orientation == Orientation::Portrait
                                  ? QPageLayout::Portrait
                                  : QPageLayout::Landscape);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(300);
    QPainter painter;
    if (!painter.begin(&writer)) {
        if (error != nullptr) *error = QStringLiteral("cannot start the PDF writer");
        return false;
    }
    for (int page = 0; page < report.pageCount(); ++page) {
        if (page > 0) writer.newPage();
        report.renderPage(page, painter, writer);
    }
    painter.end();
    file.close();
    if (file.error() != QFileDevice::NoError) {
        if (error != nullptr) *error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace talvo::report
