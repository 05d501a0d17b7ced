#include "common/platform/ResourceDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace talvo {

QString ResourceDirFor(const QString& executableFolder, const QString& override) {
    if (!override.isEmpty()) return override;
    return QDir::cleanPath(executableFolder + QStringLiteral("/../share/talvo"));
}

QString ExecutableFolder() {
    if (QCoreApplication::instance() != nullptr) return QCoreApplication::applicationDirPath();
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath())
        .absolutePath();
}

QString ResourceDir() {
    return ResourceDirFor(ExecutableFolder(), qEnvironmentVariable("TALVO_RESOURCES"));
}

}  // namespace talvo
