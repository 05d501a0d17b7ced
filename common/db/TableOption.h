#pragma once

#include <QString>

namespace talvo::db {

class Table;

enum class TableAccess { Shared, Exclusive };

// Sets one table option (used with "LEVEL" and "5") on an open table. The
// table must be open (non-null), opened exclusively, and a ".DB" table;
// otherwise a DatabaseError with the engine's text is thrown.
void ChangeTableOption(Table* table, TableAccess access, const QString& option,
                       const QString& value);

}  // namespace talvo::db
