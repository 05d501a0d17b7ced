#pragma once

#include <QString>

namespace talvo::db {

// Each table is one SQLite file named like the original table file. A name
// without extension ("Zone", "DBsTRUCT2") stands for "<name>.DB", as in local
// SQL. Folder and file are found without regard to case.
[[nodiscard]] QString TableFileName(const QString& tableName);
// Native path of the table's file inside `folder` (backslash notation allowed).
[[nodiscard]] QString TableFilePath(const QString& folder, const QString& tableName);
[[nodiscard]] bool TableExists(const QString& folder, const QString& tableName);
// The table's name inside its file and in statements: the file name without
// its extension.
[[nodiscard]] QString TableBaseName(const QString& tableName);

// True when the file starts with the SQLite header.
[[nodiscard]] bool IsSqliteFile(const QString& nativePath);

// Removes a table file with the journal files SQLite keeps beside it: a
// journal left behind would be played back into the next file of that name.
void RemoveTableFile(const QString& nativePath);

}  // namespace talvo::db
