#include "common/db/TableOption.h"

#include "common/db/DatabaseError.h"
#include "common/db/Table.h"

namespace talvo::db {

void ChangeTableOption(Table* table, TableAccess access, const QString& option,
                       const QString& value) {
    if (table == nullptr)
        throw DatabaseError(QStringLiteral("Table must be open to complete restructure operation"));
    if (access != TableAccess::Exclusive)
        throw DatabaseError(
            QStringLiteral("Table must be opened exclusively to complete restructure operation"));
    if (!table->filePath().endsWith(QStringLiteral(".DB"), Qt::CaseInsensitive))
        throw DatabaseError(QStringLiteral("Table is not a Paradox table type"));
    Transaction change(*table);
    table->setOption(option, value);
    change.commit();
}

}  // namespace talvo::db
