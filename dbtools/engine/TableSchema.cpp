#include "dbtools/engine/TableSchema.h"

#include "dbtools/engine/DatabaseError.h"
#include "dbtools/engine/SqlIdentifier.h"
#include "dbtools/engine/Table.h"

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

void CreateTableSchema(Table& table, const TableDefinition& definition) {
    QStringList columns;
    QString rowIdField;
    for (const FieldDefinition& field : definition.fields) {
        QString column = QuoteIdentifier(field.name) + QLatin1Char(' ') + MappedType(field);
        if (IsAutoIncrement(field.type) && rowIdField.isEmpty()) {
            rowIdField = field.name;
            column += QStringLiteral(" PRIMARY KEY AUTOINCREMENT");
        }
        columns.append(column);
    }
    const bool keyIsRowId =
        definition.primaryKey.size() == 1 && !rowIdField.isEmpty() &&
        definition.primaryKey.front().compare(rowIdField, Qt::CaseInsensitive) == 0;
    const bool keyAsConstraint = !definition.primaryKey.isEmpty() && rowIdField.isEmpty();
    if (keyAsConstraint)
        columns.append(
            QStringLiteral("PRIMARY KEY (%1)").arg(QuoteIdentifierList(definition.primaryKey)));

    table.execute(QStringLiteral("CREATE TABLE %1 (%2)")
                      .arg(QuoteIdentifier(definition.name), columns.join(QStringLiteral(", "))));
    if (!definition.primaryKey.isEmpty() && !keyAsConstraint && !keyIsRowId)
        table.createIndex(definition.name + QStringLiteral("_primary"), definition.primaryKey,
                          true);
    for (const IndexDefinition& index : definition.indexes)
        table.createIndex(index.name, index.fields, false);
}

void AddFieldToTable(Table& table, const FieldDefinition& field) {
    table.addField(field.name, MappedType(field));
}

}  // namespace talvo::db
