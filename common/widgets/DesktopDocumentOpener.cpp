#include "common/widgets/DesktopDocumentOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace talvo {

bool DesktopDocumentOpener::openDocument(const QString& nativePath) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(nativePath));
}

}  // namespace talvo
