#include "console/core/ConsoleHome.h"

#include "common/platform/NativePath.h"
#include "console/core/ConsoleStartup.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace talvo::console {

namespace {

// Copies the files below `from` into `to`, keeping sub-folders. Files that
// exist in `to` are kept: a user's edited language file is not replaced.
QString CopyTree(const QString& from, const QString& to) {
    if (!QFileInfo(from).isDir()) return QStringLiteral("%1 is missing").arg(from);
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        if (!QDir().mkpath(QFileInfo(target).absolutePath()))
            return QStringLiteral("cannot create %1").arg(QFileInfo(target).absolutePath());
        if (QFileInfo::exists(target)) continue;
        if (!QFile::copy(source, target)) return QStringLiteral("cannot write %1").arg(target);
    }
    return {};
}

}  // namespace

bool InstallationMissing(const QString& folder) { return !HoldsDataFolder(folder); }

QString CreateInstallation(const QString& folder, const QString& resourcesFolder,
                           const UpdaterRun& runUpdater) {
    if (!QDir().mkpath(folder)) return QStringLiteral("cannot create %1").arg(folder);
    if (QString error = CopyTree(resourcesFolder + QStringLiteral("/language"),
                                 folder + QStringLiteral("/LANGUAGE"));
        !error.isEmpty())
        return error;
    // The manuals Help opens, when this build has them.
    if (const QString help = resourcesFolder + QStringLiteral("/help"); QFileInfo(help).isDir())
        if (QString error = CopyTree(help, folder + QStringLiteral("/Help")); !error.isEmpty())
            return error;
    if (QString error = runUpdater(folder); !error.isEmpty()) return error;
    // The updater's own word is not enough: the marker must be there.
    if (!DataStructureCurrent(folder))
        return QStringLiteral("the database updater left no current database in %1")
            .arg(NativePath(folder, QStringLiteral("Data")));
    return {};
}

}  // namespace talvo::console
