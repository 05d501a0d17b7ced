#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace talvo::migrator {

// A data folder of the earlier programs holds Paradox tables under the same
// file names the SQLite tables take. Before an import they are moved, with
// every file of their family (.PX, .MB, .Xnn, .Ynn, .VAL, …), into
// paradox-original-<date>/ below the data folder, keeping their sub-folders.
// The files are renamed, never rewritten: the originals stay byte for byte.

inline const QString kOriginalsPrefix = QStringLiteral("paradox-original-");

// The .DB files below `dataFolder` that are Paradox tables (told by the start
// of their header, never by a failure to open them), relative to it with '/' separators.
// Folders left by earlier imports are not searched.
[[nodiscard]] QStringList FindParadoxTables(const QString& dataFolder);

struct MovedOriginals {
    QString folder;      // absolute path of the originals folder
    QStringList tables;  // the .DB files moved, relative to both folders
    QString error;       // empty when every file was moved
};

// A new originals folder's path below `dataFolder`, named after `date` (a
// "-2", "-3", … suffix when that name is taken); not created.
[[nodiscard]] QString FreeOriginalsFolder(const QString& dataFolder, const QDate& date);

// Moves the tables FindParadoxTables gives into `folder` (created when
// missing; an originals folder of an import being resumed may hold some
// already). On a failure every file this call moved is put back and `error`
// says what failed.
[[nodiscard]] MovedOriginals MoveParadoxTablesAside(const QString& dataFolder,
                                                    const QString& folder);

// Files of the family of a table among `tables` (relative paths) found in the
// data folder but missing beside the table in the originals folder (a memo
// file put back after a failed import) are moved beside it. The names of the
// files that could not be moved.
[[nodiscard]] QStringList MoveStrayFamilyFiles(const QString& dataFolder, const QString& folder,
                                               const QStringList& tables);

// An import is pending from the moment its originals are about to be moved
// until every table arrived: the marker file `import-pending` in the data
// folder names the originals folder (relative to the data folder) and the
// tables to import, one a line. A run killed or failed in between finds it
// and imports again from the originals folder; the database is never marked
// current while it is there.
inline const QString kImportPendingMarker = QStringLiteral("import-pending");

struct PendingImport {
    QString folder;      // absolute path of the originals folder
    QStringList tables;  // relative to it
};

// Written atomically; false (with the reason) when it could not be.
bool WritePendingImport(const QString& dataFolder, const PendingImport& pending, QString* error);
// The pending import, or nullopt when there is none. A marker that cannot be
// read, or names no folder, still counts as pending (`folder` empty).
[[nodiscard]] std::optional<PendingImport> ReadPendingImport(const QString& dataFolder);
// False when the marker is still there after the call.
bool ClearPendingImport(const QString& dataFolder);

}  // namespace talvo::migrator
