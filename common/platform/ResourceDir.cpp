#include "common/platform/ResourceDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace talvo {

QString ResourceDir() {
    const QString fromEnv = qEnvironmentVariable("TALVO_RESOURCES");
    if (!fromEnv.isEmpty()) return fromEnv;
    if (QCoreApplication::instance() != nullptr) {
        const QString installed =
            QCoreApplication::applicationDirPath() + QStringLiteral("/../share/talvo");
        if (QFileInfo(installed).isDir()) return QDir(installed).absolutePath();
    }
    return QStringLiteral(TALVO_SOURCE_RESOURCE_DIR);
}

}  // namespace talvo
