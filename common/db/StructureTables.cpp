#include "common/db/StructureTables.h"

#include "common/db/DatabaseError.h"
#include "common/db/Table.h"
#include "common/db/TableFile.h"
#include "common/db/TableSchema.h"

#include "common/platform/NativePath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace talvo::db {
namespace {

const QString kVersionOption = QStringLiteral("STRUCTUREVERSION");

TableDefinition TablesTableDefinition() {
    return {TableBaseName(kStructureTablesFile),
            {{QStringLiteral("TABLENUM"), QStringLiteral("INTEGER"), 0},
             {QStringLiteral("TABLENAME"), QStringLiteral("CHAR"), 40},
             {QStringLiteral("PATH"), QStringLiteral("CHAR"), 60}},
            {QStringLiteral("TABLENUM")},
            {}};
}

TableDefinition FieldsTableDefinition() {
    TableDefinition definition{TableBaseName(kStructureFieldsFile),
                               {{QStringLiteral("TableNum"), QStringLiteral("INTEGER"), 0},
                                {QStringLiteral("NAME"), QStringLiteral("CHAR"), 40},
                                {QStringLiteral("TYPE"), QStringLiteral("CHAR"), 20},
                                {QStringLiteral("LenCampoI"), QStringLiteral("INTEGER"), 0},
                                {QStringLiteral("Primary"), QStringLiteral("CHAR"), 255}},
                               {},
                               {{QStringLiteral("IdxTableNum"), {QStringLiteral("TableNum")}}}};
    for (int i = 1; i <= 3; ++i) {
        definition.fields.push_back({QStringLiteral("Sec%1").arg(i), QStringLiteral("CHAR"), 255});
        definition.fields.push_back(
            {QStringLiteral("Sec%1Name").arg(i), QStringLiteral("CHAR"), 40});
    }
    return definition;
}

// Builds a table next to its final place and moves it in, so a reader never
// sees a half-written description.
Table CreateFresh(const QString& folder, const QString& fileName, const TableDefinition& definition,
                  QString& finalPath) {
    finalPath = TableFilePath(folder, fileName);
    const QString partial = finalPath + QStringLiteral(".new");
    RemoveTableFile(partial);
    Table table = Table::createFile(folder, QFileInfo(partial).fileName(), definition.name);
    CreateTableSchema(table, definition);
    return table;
}

void MoveIntoPlace(const QString& finalPath) {
    RemoveTableFile(finalPath);
    if (!QFile::rename(finalPath + QStringLiteral(".new"), finalPath))
        throw DatabaseError(QStringLiteral("Cannot write %1").arg(finalPath));
}

}  // namespace

void WriteStructureTables(const StructureDescription& description, const QString& folder) {
    QDir().mkpath(NativePath(folder));
    QString tablesPath;
    QString fieldsPath;
    {
        Table tables =
            CreateFresh(folder, kStructureTablesFile, TablesTableDefinition(), tablesPath);
        Table fields =
            CreateFresh(folder, kStructureFieldsFile, FieldsTableDefinition(), fieldsPath);
        Transaction tablesWrite(tables);
        Transaction fieldsWrite(fields);
        for (const StructureTable& table : description.tables) {
            tables.insert({{QStringLiteral("TABLENUM"), table.number},
                           {QStringLiteral("TABLENAME"), table.fileName},
                           {QStringLiteral("PATH"), table.path}});
            for (const StructureFieldRow& field : table.fields) {
                Record row{{QStringLiteral("TableNum"), table.number},
                           {QStringLiteral("NAME"), field.name},
                           {QStringLiteral("TYPE"), field.type},
                           {QStringLiteral("LenCampoI"), field.length},
                           {QStringLiteral("Primary"), field.primary}};
                for (int i = 0; i < 3; ++i) {
                    const auto slot = static_cast<std::size_t>(i);
                    row.set(QStringLiteral("Sec%1").arg(i + 1), field.secondary.at(slot));
                    row.set(QStringLiteral("Sec%1Name").arg(i + 1), field.secondaryName.at(slot));
                }
                fields.insert(row);
            }
        }
        tables.setOption(kVersionOption, QString::number(description.version));
        fieldsWrite.commit();
        tablesWrite.commit();
    }
    MoveIntoPlace(fieldsPath);
    MoveIntoPlace(tablesPath);
}

int StructureTablesVersion(const QString& folder) {
    if (!TableExists(folder, kStructureTablesFile)) return 0;
    try {
        const Table tables = Table::open(folder, kStructureTablesFile);
        return tables.option(kVersionOption).value_or(QStringLiteral("0")).toInt();
    } catch (const DatabaseError&) {
        return 0;
    }
}

std::vector<StructureTable> ReadStructureTableRows(const QString& folder) {
    const Table tables = Table::open(folder, kStructureTablesFile);
    std::vector<StructureTable> rows;
    tables.walk({}, [&](const Record& row) {
        StructureTable table;
        table.number = row.toInt(QStringLiteral("TABLENUM"));
        table.fileName = row.toString(QStringLiteral("TABLENAME")).trimmed();
        table.path = row.toString(QStringLiteral("PATH")).trimmed();
        rows.push_back(std::move(table));
        return true;
    });
    return rows;
}

std::vector<StructureFieldRow> ReadStructureFieldRows(const Table& fieldsTable, int tableNumber) {
    std::vector<StructureFieldRow> fields;
    for (const Record& row : fieldsTable.rowsWhere(QStringLiteral("TableNum"), tableNumber)) {
        StructureFieldRow field;
        field.name = row.toString(QStringLiteral("NAME")).trimmed();
        field.type = row.toString(QStringLiteral("TYPE")).trimmed();
        field.length = row.toInt(QStringLiteral("LenCampoI"));
        field.primary = row.toString(QStringLiteral("Primary"));
        for (int i = 0; i < 3; ++i) {
            const auto slot = static_cast<std::size_t>(i);
            field.secondary.at(slot) = row.toString(QStringLiteral("Sec%1").arg(i + 1));
            field.secondaryName.at(slot) = row.toString(QStringLiteral("Sec%1Name").arg(i + 1));
        }
        fields.push_back(std::move(field));
    }
    return fields;
}

StructureDescription ReadStructureTables(const QString& folder) {
    StructureDescription description;
    description.version = StructureTablesVersion(folder);
    description.tables = ReadStructureTableRows(folder);
    const Table fields = Table::open(folder, kStructureFieldsFile);
    for (StructureTable& table : description.tables)
        table.fields = ReadStructureFieldRows(fields, table.number);
    return description;
}

}  // namespace talvo::db
