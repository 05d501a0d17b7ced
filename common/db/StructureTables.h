#pragma once

#include "common/db/StructureDescription.h"

#include <QString>

#include <vector>

namespace talvo::db {

class Table;

// Writes DBSTRUCT1.DB and DBsTRUCT2.DB into `folder`, replacing older ones.
// The description's version is kept as a table option of DBSTRUCT1.DB.
void WriteStructureTables(const StructureDescription& description, const QString& folder);

// The version stored in the folder's DBSTRUCT1.DB; 0 when there is none.
[[nodiscard]] int StructureTablesVersion(const QString& folder);

// The rows of DBSTRUCT1.DB in stored order, without their fields.
[[nodiscard]] std::vector<StructureTable> ReadStructureTableRows(const QString& folder);
// The DBsTRUCT2 rows of one table in stored order.
[[nodiscard]] std::vector<StructureFieldRow> ReadStructureFieldRows(const Table& fieldsTable,
                                                                    int tableNumber);
// Both tables, fields included.
[[nodiscard]] StructureDescription ReadStructureTables(const QString& folder);

}  // namespace talvo::db
