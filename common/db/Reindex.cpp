#include "common/db/Reindex.h"

#include "common/db/DatabaseError.h"
#include "common/db/RestructureStatements.h"
#include "common/db/SqlIdentifier.h"
#include "common/db/StructureTables.h"
#include "common/db/Table.h"
#include "common/db/TableFile.h"
#include "common/db/TableProgress.h"
#include "common/db/TableSchema.h"

#include "common/platform/Dialogs.h"

#include <algorithm>

namespace talvo::db {
namespace {

bool SameFields(const QStringList& a, const QStringList& b) {
    return std::ranges::equal(a, b, [](const QString& x, const QString& y) {
        return x.compare(y, Qt::CaseInsensitive) == 0;
    });
}

// Rebuilds the table's indexes and makes again those of the description it
// lacks or holds over other fields; the names of those made again.
QStringList ReindexTable(const QString& folder, const StructureTable& entry,
                         const std::vector<StructureFieldRow>& rows) {
    Table table = Table::open(folder, entry.fileName);
    const TableDefinition definition = DefinitionFromRows(TableBaseName(entry.fileName), rows);
    QStringList recreated;
    Transaction work(table);
    table.rebuildIndexes();
    const std::vector<TableIndex> present = ListTableIndexes(table);
    for (const IndexDefinition& wanted : SeparateIndexes(definition)) {
        const auto found = std::ranges::find_if(present, [&](const TableIndex& index) {
            return index.name.compare(wanted.name, Qt::CaseInsensitive) == 0;
        });
        if (found != present.end() && SameFields(found->fields, wanted.fields) &&
            found->unique == wanted.unique)
            continue;
        if (found != present.end())
            table.execute(QStringLiteral("DROP INDEX %1").arg(QuoteIdentifier(found->name)));
        table.createIndex(wanted.name, wanted.fields, wanted.unique);
        recreated.append(wanted.name);
    }
    work.commit();
    return recreated;
}

}  // namespace

std::vector<TableIndex> ListTableIndexes(const Table& table) {
    std::vector<TableIndex> indexes;
    // Origin "c": made by CREATE INDEX; the key constraint's own index ("pk")
    // and those of UNIQUE columns ("u") belong to the table's definition.
    table.select(QStringLiteral("SELECT name, \"unique\" FROM pragma_index_list(?) "
                                "WHERE origin = 'c' ORDER BY name"),
                 {table.name()}, [&](const QSqlQuery& row) {
                     indexes.push_back({row.value(0).toString(), {}, row.value(1).toInt() != 0});
                     return true;
                 });
    for (TableIndex& index : indexes)
        table.select(QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"),
                     {index.name}, [&](const QSqlQuery& row) {
                         index.fields.append(row.value(0).toString());
                         return true;
                     });
    return indexes;
}

ReindexResult ReindexDatabase(const QString& structureFolder, const QString& targetFolder,
                              const QString& caption, const RestructureServices& services) {
    ReindexResult result;
    QString target = targetFolder;
    if (target.endsWith(QStringLiteral(":\\"))) target.chop(1);
    try {
        const std::vector<StructureTable> tables = ReadStructureTableRows(structureFolder);
        const Table fieldsTable = Table::open(structureFolder, kStructureFieldsFile);
        TableProgress progress(nullptr, services.progress, false, static_cast<int>(tables.size()),
                               caption);
        for (const StructureTable& entry : tables) {
            progress.table(entry.path, TableBaseName(entry.fileName));
            const QString folder = DescribedTableFolder(target, entry.path);
            if (!TableExists(folder, entry.fileName)) continue;
            const QStringList recreated =
                ReindexTable(folder, entry, ReadStructureFieldRows(fieldsTable, entry.number));
            ++result.tablesReindexed;
            for (const QString& index : recreated)
                result.recreatedIndexes.append(entry.fileName + QStringLiteral(": ") + index);
        }
    } catch (const DatabaseError& error) {
        result.completed = false;
        result.failure = error.text();
        services.dialogs.showMessage(error.text(), MessageKind::Warning, MessageButtons::Ok, 0);
    }
    return result;
}

}  // namespace talvo::db
