#include "common/platform/OutputPath.h"

#include <QFileInfo>

#include <sys/stat.h>

namespace talvo {
namespace {

QString Kind(const QFileInfo& info) {
    if (info.isSymLink()) return QStringLiteral("a symbolic link");
    if (info.isDir()) return QStringLiteral("a folder");
    if (!info.isFile()) return QStringLiteral("a device or other special file");
    return QStringLiteral("a regular file");
}

bool IsCharacterDevice(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISCHR(status.st_mode);
}

}  // namespace

std::optional<QString> RefusalToReplace(const QString& path, Replaceable kind) {
    const QFileInfo entry(path);
    if (!entry.isSymLink() && !entry.exists()) return std::nullopt;
    const auto refuse = [&](const QString& what) {
        return QStringLiteral("%1 is %2; refusing to replace it").arg(path, what);
    };
    switch (kind) {
        case Replaceable::RegularFile:
            // isFile() follows links to their end.
            if (entry.isFile()) return std::nullopt;
            if (!entry.isSymLink()) return refuse(Kind(entry));
            return refuse(entry.exists() ? QStringLiteral("a link to ") +
                                               Kind(QFileInfo(entry.canonicalFilePath()))
                                         : QStringLiteral("a link to nothing"));
        case Replaceable::TerminalLink: {
            if (!entry.isSymLink()) return refuse(Kind(entry));
            const QString target = entry.symLinkTarget();
            if (!QFileInfo::exists(target) || IsCharacterDevice(target)) return std::nullopt;
            return refuse(QStringLiteral("a link to ") + Kind(QFileInfo(target)));
        }
    }
    return refuse(Kind(entry));
}

}  // namespace talvo
