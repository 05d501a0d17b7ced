#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace talvo::db {

class Table;

// One field as the structure tables describe it: the local-SQL type word
// ("CHAR", "AUTOINC", …) and the length used by CHAR and BYTES.
struct FieldDefinition {
    QString name;
    QString type;
    int length = 0;
};

struct IndexDefinition {
    QString name;
    QStringList fields;
    bool unique = false;
};

struct TableDefinition {
    QString name;  // without extension
    std::vector<FieldDefinition> fields;
    QStringList primaryKey;
    std::vector<IndexDefinition> indexes;  // secondary, in order Sec1..Sec3
};

// The SQLite column type a local-SQL type word maps to, or nullopt for a word
// the engine does not know (compared without regard to case).
[[nodiscard]] std::optional<QString> SqliteColumnType(const QString& localType);
[[nodiscard]] bool IsAutoIncrement(const QString& localType);

// The indexes a table of this definition has beside its columns: the key as
// a unique index "<name>_primary" when it is neither the autoincrement row id
// nor the table's own key constraint, then the secondary ones in order.
[[nodiscard]] std::vector<IndexDefinition> SeparateIndexes(const TableDefinition& definition);

// Defines the table in a freshly created table file: columns, primary key
// and secondary indexes. An AUTOINC field becomes SQLite's autoincrement
// row id; a primary key over other fields then becomes a unique index.
void CreateTableSchema(Table& table, const TableDefinition& definition);

// Appends a field; an AUTOINC field added later is a plain integer, since
// SQLite cannot add a key column to a table that has rows.
void AddFieldToTable(Table& table, const FieldDefinition& field);

}  // namespace talvo::db
