#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace talvo::test {

// The text of every page of a PDF file as pdftotext reads it (poppler-utils),
// page by page; nothing when the tool is missing or fails.
[[nodiscard]] std::optional<QStringList> PdfPageTexts(const QString& pdfPath);

}  // namespace talvo::test
