#pragma once

#include "common/db/StructureDescription.h"
#include "common/db/TableSchema.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace talvo::db {

// What the structure rows of one table say, with the first-non-empty rules
// applied: the first row with a non-empty Primary fixes the key, the first
// row with a non-empty SecN fixes that index together with its name.
[[nodiscard]] TableDefinition DefinitionFromRows(const QString& tableName,
                                                 const std::vector<StructureFieldRow>& rows);

// "(35)" for CHAR, "(11)" for BYTES of length 10, else nothing.
[[nodiscard]] QString SizeSuffix(const StructureFieldRow& row);

// The local-SQL statements, line by line, exactly as the tools have always
// built them; they are logged and compared by tests, while the SQLite work
// is done from the same definition.
struct CreateStatements {
    QStringList createTable;    // CREATE TABLE "<name>" ( … )
    QStringList createIndexes;  // one CREATE INDEX per secondary index
};
[[nodiscard]] CreateStatements BuildCreateStatements(const QString& tableName,
                                                     const std::vector<StructureFieldRow>& rows);

struct AlterStatement {
    QStringList lines;                   // empty when no field is missing
    std::vector<FieldDefinition> added;  // the fields the statement adds
};
// ALTER TABLE "<name>.DB " with one ADD per described field missing from
// `existingFields` (compared without regard to case).
[[nodiscard]] AlterStatement BuildAlterStatement(const QString& tableName,
                                                 const std::vector<StructureFieldRow>& rows,
                                                 const QStringList& existingFields);

}  // namespace talvo::db
