#include "common/widgets/DesktopDocumentOpener.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QUrl>

namespace talvo {

namespace {
// xdg-mime answers at once; a desktop that hangs is not waited for.
constexpr int kQueryWaitMs = 3000;
}  // namespace

bool DesktopDocumentOpener::openDocument(const QString& nativePath) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(nativePath));
}

bool DesktopDocumentOpener::hasProgramFor(const QString& nativePath) {
    const QString type = QMimeDatabase().mimeTypeForFile(nativePath).name();
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), type});
    if (!query.waitForFinished(kQueryWaitMs) || query.exitStatus() != QProcess::NormalExit ||
        query.exitCode() != 0) {
        query.kill();
        query.waitForFinished();
        return true;
    }
    return !query.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace talvo
