#pragma once

#include <QString>

namespace talvo::report {

class PagedReport;

// Writes every page of `report` to the PDF file `path` (native or backslash
// path). False with *error set when the file cannot be written; a device or
// a link where a file should be is refused, never written through.
bool ExportPdf(const PagedReport& report, const QString& path, QString* error = nullptr);

}  // namespace talvo::report
