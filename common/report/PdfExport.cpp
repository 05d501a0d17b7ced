#include "common/report/PdfExport.h"

#include "common/platform/NativePath.h"
#include "common/platform/OutputPath.h"
#include "common/report/PagedReport.h"
#include "common/report/PrintReport.h"

#include <QFile>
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
    writer.setResolution(300);
    if (!PrintReport(report, writer)) {
        if (error != nullptr) *error = QStringLiteral("cannot start the PDF writer");
        return false;
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        if (error != nullptr) *error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace talvo::report
