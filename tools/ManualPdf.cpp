// talvo-manual-pdf MANUAL.md OUT.pdf: renders a user manual written in
// Markdown into the PDF that Help opens. Used by the build; fails when the
// text or a picture it names cannot be read, so a broken manual stops the
// build instead of shipping.

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

#include <cstdio>

namespace {

int Fail(const QString& message) {
    std::fprintf(stderr, "talvo-manual-pdf: %s\n", qPrintable(message));
    return 1;
}

// Widest picture in document pixels (1/96 inch): the text width of an A4
// page with 20 mm margins.
constexpr double kMaxPictureWidth = 600;

// Checks that every picture the text names loads, and narrows the wide ones
// (screenshots) to the page. Returns the first picture that does not load.
QString FitPictures(QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat()) continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            const QImage picture =
                document.resource(QTextDocument::ImageResource, QUrl(format.name()))
                    .value<QImage>();
            if (picture.isNull()) return format.name();
            if (picture.width() <= kMaxPictureWidth) continue;
            format.setWidth(kMaxPictureWidth);
            format.setHeight(kMaxPictureWidth * picture.height() / picture.width());
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
    return {};
}

}  // namespace

int main(int argc, char* argv[]) {
    // Rendering needs fonts, not a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 3) return Fail(QStringLiteral("usage: talvo-manual-pdf MANUAL.md OUT.pdf"));

    QFile source(args[1]);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
        return Fail(QStringLiteral("cannot read %1: %2").arg(args[1], source.errorString()));
    QTextDocument document;
    document.setBaseUrl(QUrl::fromLocalFile(QFileInfo(args[1]).absolutePath() + QLatin1Char('/')));
    document.setMarkdown(QString::fromUtf8(source.readAll()));
    if (const QString missing = FitPictures(document); !missing.isEmpty())
        return Fail(
            QStringLiteral("%1 names a picture that cannot be read: %2").arg(args[1], missing));

    QPdfWriter pdf(args[2]);
    pdf.setTitle(document.begin().text());
    pdf.setCreator(QStringLiteral("talvo-manual-pdf"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
    // Laid out on the PDF itself, so fonts and pictures get its resolution;
    // the pictures loaded above stay in this document (a printed copy would
    // have to load them again).
    document.documentLayout()->setPaintDevice(&pdf);
    const QRectF page = pdf.pageLayout().paintRectPixels(pdf.resolution());
    document.setPageSize(page.size());
    const int pages = document.pageCount();
    QPainter painter(&pdf);
    for (int i = 0; i < pages; ++i) {
        if (i > 0) pdf.newPage();
        painter.save();
        painter.translate(0, -i * page.height());
        document.drawContents(&painter, QRectF(0, i * page.height(), page.width(), page.height()));
        painter.restore();
    }
    painter.end();
    if (!QFileInfo(args[2]).isFile() || QFileInfo(args[2]).size() == 0)
        return Fail(QStringLiteral("cannot write %1").arg(args[2]));
    return 0;
}
