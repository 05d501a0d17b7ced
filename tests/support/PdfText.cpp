#include "tests/support/PdfText.h"

#include <QProcess>

namespace talvo::test {

std::optional<QStringList> PdfPageTexts(const QString& pdfPath) {
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), pdfPath, QStringLiteral("-")});
    if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0)
        return std::nullopt;
    // Compatibility normalisation undoes the ligatures the fonts draw
    // ("ﬁ" for "fi"), so texts are found as they were written.
    QStringList pages = QString::fromUtf8(tool.readAllStandardOutput())
                            .normalized(QString::NormalizationForm_KC)
                            .split(QLatin1Char('\f'));
    // pdftotext ends every page with a form feed, the last one too.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

}  // namespace talvo::test
