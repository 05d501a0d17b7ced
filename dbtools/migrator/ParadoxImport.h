#pragma once

#include "common/db/StructureDescription.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace talvo::db {
class StatusLabel;
}

namespace talvo::migrator {

// Why a table did not arrive whole.
enum class ImportProblem {
    None,
    Unreadable,          // the reader stopped: nothing of the table was written
    Encrypted,           // password-protected: not read
    WriteFailed,         // the new table refused a row: nothing was written
    TargetNotEmpty,      // the new table already held rows: left alone
    CountMismatch,       // rows written differ from the rows read: rolled back
    HeaderCountDiffers,  // imported, but the header announced another count
};

struct TableImport {
    QString table;  // as the description names it: "Talvo\Zone.DB"
    qint64 headerCount = 0;
    qint64 rowsRead = 0;
    qint64 rowsWritten = 0;
    QStringList droppedFields;    // in the old table, not in the structure
    QStringList defaultedFields;  // in the structure, not in the old table
    ImportProblem problem = ImportProblem::None;
    QString detail;  // the reader's or the database's own words
};

struct ImportReport {
    QString originalsFolder;
    std::vector<TableImport> tables;  // the described tables found among the originals
    QStringList unknownTables;        // originals the structure does not describe
    [[nodiscard]] bool complete() const;
};

// Imports every table of `description` found among `originalTables` (paths
// relative to `originalsFolder`, as MoveParadoxTablesAside gives them) into
// the SQLite table of the same name below `dataFolder`, which must exist.
// Fields go by name; each table is one transaction, committed only when the
// rows written equal the rows read. Never throws.
struct ImportOptions {
    // An import taken up again after a run that was killed or failed: the
    // rows an earlier attempt committed are replaced in the table's own
    // transaction (instead of refusing a table that is not empty).
    bool replaceEarlierRows = false;
    // Called after each table with the number of tables done so far; the
    // tests stop a run there as a crash would.
    std::function<void(int tablesDone)> afterTable;
};

[[nodiscard]] ImportReport ImportParadoxTables(const QString& originalsFolder,
                                               const QStringList& originalTables,
                                               const QString& dataFolder,
                                               const db::StructureDescription& description,
                                               db::StatusLabel* label,
                                               const ImportOptions& options = {});

}  // namespace talvo::migrator
