#pragma once

#include <QString>

namespace talvo::db {

enum class StructureInstall { AlreadyCurrent, Installed, Replaced };

// Gives `dataFolder` the shipped description tables when it lacks them or
// holds an older version (that is how a release brings new columns). The
// shipped tables are <resources>/structure/DBSTRUCT1.DB and DBsTRUCT2.DB;
// a resources folder that only has the readable source (structure.txt, as
// in a source tree) has the tables generated from it. Throws DatabaseError.
StructureInstall InstallShippedStructure(const QString& dataFolder, const QString& resourcesFolder);

// The description version the resources ship.
[[nodiscard]] int ShippedStructureVersion(const QString& resourcesFolder);

}  // namespace talvo::db
