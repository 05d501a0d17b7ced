#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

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

// Moves the tables FindParadoxTables gives into a new originals folder named
// after `date` (a "-2", "-3", … suffix when that name is taken). On a
// failure every file already moved is put back and `error` says what failed.
[[nodiscard]] MovedOriginals MoveParadoxTablesAside(const QString& dataFolder, const QDate& date);

}  // namespace talvo::migrator
