#include "common/db/TableSchema.h"

#include "common/db/DatabaseError.h"
#include "common/db/SqlIdentifier.h"
#include "common/db/Table.h"

#include <array>
#include <utility>

namespace talvo::db {
namespace {

struct TypeMapping {
    const char* localType;
    const char* sqliteType;
};

// Dates and times are stored as ISO text so that they compare in order.
constexpr std::array<TypeMapping, 22> kTypes = {{
    {"CHAR", "TEXT"},       {"VARCHAR", "TEXT"},     {"ALPHA", "TEXT"},      {"MEMO", "TEXT"},
    {"FMTMEMO", "TEXT"},    {"DATE", "TEXT"},        {"TIME", "TEXT"},       {"TIMESTAMP", "TEXT"},
    {"INTEGER", "INTEGER"}, {"SMALLINT", "INTEGER"}, {"SHORT", "INTEGER"},   {"LONGINT", "INTEGER"},
    {"AUTOINC", "INTEGER"}, {"LOGICAL", "INTEGER"},  {"BOOLEAN", "INTEGER"}, {"FLOAT", "REAL"},
    {"NUMERIC", "REAL"},    {"MONEY", "REAL"},       {"BCD", "REAL"},        {"BYTES", "BLOB"},
    {"BLOB", "BLOB"},       {"GRAPHIC", "BLOB"},
}};

QString MappedType(const FieldDefinition& field) {
    const std::optional<QString> type = SqliteColumnType(field.type);
    if (!type)
        throw DatabaseError(
            QStringLiteral("Unknown field type %1 of field %2").arg(field.type, field.name));
    return *type;
}

}  // namespace

std::optional<QString> SqliteColumnType(const QString& localType) {
    const QString word = localType.trimmed().toUpper();
    for (const TypeMapping& mapping : kTypes)
        if (word == QLatin1String(mapping.localType))
            return QString::fromLatin1(mapping.sqliteType);
    return std::nullopt;
}

bool IsAutoIncrement(const QString& localType) {
    return localType.trimmed().compare(QLatin1String("AUTOINC"), Qt::CaseInsensitive) == 0;
}

namespace {

// The first AUTOINC field becomes SQLite's row id.
QString RowIdField(const TableDefinition& definition) {
    for (const FieldDefinition& field : definition.fields)
        if (IsAutoIncrement(field.type)) return field.name;
    return {};
}

bool KeyIsConstraint(const TableDefinition& definition) {
    return !definition.primaryKey.isEmpty() && RowIdField(definition).isEmpty();
}

}  // namespace

std::vector<IndexDefinition> SeparateIndexes(const TableDefinition& definition) {
    std::vector<IndexDefinition> indexes;
    const QString rowIdField = RowIdField(definition);
    const bool keyIsRowId =
        definition.primaryKey.size() == 1 && !rowIdField.isEmpty() &&
        definition.primaryKey.front().compare(rowIdField, Qt::CaseInsensitive) == 0;
    if (!definition.primaryKey.isEmpty() && !KeyIsConstraint(definition) && !keyIsRowId)
        indexes.push_back(
            {definition.name + QStringLiteral("_primary"), definition.primaryKey, true});
    for (const IndexDefinition& index : definition.indexes)
        indexes.push_back({index.name, index.fields, false});
    return indexes;
}

void CreateTableSchema(Table& table, const TableDefinition& definition) {
    QStringList columns;
    const QString rowIdField = RowIdField(definition);
    for (const FieldDefinition& field : definition.fields) {
        QString column = QuoteIdentifier(field.name) + QLatin1Char(' ') + MappedType(field);
        if (field.name == rowIdField && IsAutoIncrement(field.type))
            column += QStringLiteral(" PRIMARY KEY AUTOINCREMENT");
        columns.append(column);
    }
    if (KeyIsConstraint(definition))
        columns.append(
            QStringLiteral("PRIMARY KEY (%1)").arg(QuoteIdentifierList(definition.primaryKey)));

    table.execute(QStringLiteral("CREATE TABLE %1 (%2)")
                      .arg(QuoteIdentifier(definition.name), columns.join(QStringLiteral(", "))));
    for (const IndexDefinition& index : SeparateIndexes(definition))
        table.createIndex(index.name, index.fields, index.unique);
}

void AddFieldToTable(Table& table, const FieldDefinition& field) {
    table.addField(field.name, MappedType(field));
}

}  // namespace talvo::db
