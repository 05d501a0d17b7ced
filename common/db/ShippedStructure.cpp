#include "common/db/ShippedStructure.h"

#include "common/db/DatabaseError.h"
#include "common/db/StructureDescription.h"
#include "common/db/StructureSource.h"
#include "common/db/StructureTables.h"
#include "common/db/TableFile.h"

#include "common/platform/NativePath.h"

#include <QDir>
#include <QFile>

namespace talvo::db {
namespace {

QString StructureFolder(const QString& resourcesFolder) {
    return NativePath(resourcesFolder, QStringLiteral("structure"));
}

bool HasShippedTables(const QString& folder) {
    return TableExists(folder, kStructureTablesFile) && TableExists(folder, kStructureFieldsFile);
}

// Copies next to the target and renames, so a reader never sees half a file.
void CopyTable(const QString& fromFolder, const QString& toFolder, const QString& fileName) {
    const QString target = TableFilePath(toFolder, fileName);
    const QString partial = target + QStringLiteral(".new");
    RemoveTableFile(partial);
    if (!QFile::copy(TableFilePath(fromFolder, fileName), partial))
        throw DatabaseError(QStringLiteral("Cannot copy %1 into %2").arg(fileName, toFolder));
    RemoveTableFile(target);
    if (!QFile::rename(partial, target))
        throw DatabaseError(QStringLiteral("Cannot write %1").arg(target));
}

}  // namespace

int ShippedStructureVersion(const QString& resourcesFolder) {
    const QString folder = StructureFolder(resourcesFolder);
    if (HasShippedTables(folder)) return StructureTablesVersion(folder);
    return ReadStructureSource(NativePath(folder, QStringLiteral("structure.txt"))).version;
}

StructureInstall InstallShippedStructure(const QString& dataFolder,
                                         const QString& resourcesFolder) {
    const QString shippedFolder = StructureFolder(resourcesFolder);
    const bool present = HasShippedTables(dataFolder);
    const int installedVersion = present ? StructureTablesVersion(dataFolder) : 0;
    QDir().mkpath(NativePath(dataFolder));
    if (HasShippedTables(shippedFolder)) {
        if (present && installedVersion >= StructureTablesVersion(shippedFolder))
            return StructureInstall::AlreadyCurrent;
        CopyTable(shippedFolder, dataFolder, kStructureFieldsFile);
        CopyTable(shippedFolder, dataFolder, kStructureTablesFile);
    } else {
        const StructureDescription description =
            ReadStructureSource(NativePath(shippedFolder, QStringLiteral("structure.txt")));
        if (present && installedVersion >= description.version)
            return StructureInstall::AlreadyCurrent;
        WriteStructureTables(description, dataFolder);
    }
    return present ? StructureInstall::Replaced : StructureInstall::Installed;
}

}  // namespace talvo::db
