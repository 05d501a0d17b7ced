#include "dbtools/migrator/UpdaterFolders.h"

#include "common/helpers/TextHelpers.h"
#include "common/platform/NativePath.h"

namespace talvo::migrator {
namespace {

QString WithoutTrailingSeparator(QString folder) {
    while (folder.size() > 1 &&
           (folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/'))))
        folder.chop(1);
    return folder;
}

}  // namespace

QString UpdaterFolders::product(const QString& name) const { return JoinPath(data, name); }

UpdaterFolders ResolveUpdaterFolders(const QStringList& arguments, const QString& currentFolder) {
    const QString argument = arguments.isEmpty() ? QString() : arguments.front();
    UpdaterFolders folders;
    folders.base = WithoutTrailingSeparator(argument.isEmpty() ? currentFolder : argument);
    folders.missing = !FolderExists(folders.base);
    folders.data = folders.base + QStringLiteral("\\DATA");
    return folders;
}

QStringList UpdaterProductFolders() {
    return {QStringLiteral("QUESSA"), QStringLiteral("FENDRA"), QStringLiteral("FENDRA2"),
            QStringLiteral("VANTOR"), QStringLiteral("TAMSEL"), QStringLiteral("LUMET"),
            QStringLiteral("TEMP")};
}

}  // namespace talvo::migrator
