#pragma once

#include "common/db/Restructure.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace talvo::db {

struct ReindexResult {
    bool completed = true;  // false when a failure ended the table loop
    QString failure;
    int tablesReindexed = 0;
    // "<table file>: <index>" for every index that was made again.
    QStringList recreatedIndexes;
};

// Reindex of the tools window. Every table of the description in
// `structureFolder` that `targetFolder` holds has its indexes rebuilt; then
// each index the description lists (the key when it is not the row id,
// Sec1..Sec3 under their names) that the table lacks, or holds over other
// fields, is made again over the fields the description names. One
// transaction per table. The progress window, titled `caption`, shows one
// step per described table. The first failure ends the run in a warning box; tables done so far
// stay done.
ReindexResult ReindexDatabase(const QString& structureFolder, const QString& targetFolder,
                              const QString& caption, const RestructureServices& services);

class Table;

// The indexes of the table by name, each with its fields in index order;
// SQLite's own indexes (of a PRIMARY KEY constraint) are left out.
struct TableIndex {
    QString name;
    QStringList fields;
    bool unique = false;
};
[[nodiscard]] std::vector<TableIndex> ListTableIndexes(const Table& table);

}  // namespace talvo::db
