// The manuals Help opens: one PDF per shipped language, holding every
// chapter of its Markdown source.

#include "common/platform/ResourceDir.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace talvo {
namespace {

QStringList ChapterTitles(const QString& markdownPath) {
    QFile source(markdownPath);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList titles;
    static const QRegularExpression heading(QStringLiteral("^#{1,2} (.+)$"));
    for (const QString& line : QString::fromUtf8(source.readAll()).split(QLatin1Char('\n')))
        if (const auto match = heading.match(line); match.hasMatch())
            titles << match.captured(1).trimmed();
    return titles;
}

QString PdfText(const QString& pdfPath) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {pdfPath, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) return {};
    // Ligatures come out as single characters.
    return QString::fromUtf8(pdftotext.readAllStandardOutput())
        .replace(QChar(0xFB01), QStringLiteral("fi"))
        .replace(QChar(0xFB02), QStringLiteral("fl"));
}

class ManualTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ManualTest, PdfHoldsEveryChapterOfItsSource) {
    const QString language = QString::fromLatin1(GetParam());
    const QStringList titles =
        ChapterTitles(QStringLiteral(TALVO_MANUAL_SOURCES "/") + language + QStringLiteral(".md"));
    ASSERT_GE(titles.size(), 8) << "the manual has a title and seven chapters";
    const QString pdf =
        ResourceDir() + QStringLiteral("/help/") + language + QStringLiteral("talvo.pdf");
    ASSERT_TRUE(QFile::exists(pdf)) << qPrintable(pdf);
    const QString text = PdfText(pdf);
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) could not read " << qPrintable(pdf);
    for (const QString& title : titles) EXPECT_TRUE(text.contains(title)) << qPrintable(title);
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguages, ManualTest, ::testing::Values("English", "Italiano"));

}  // namespace
}  // namespace talvo
