#include "dbtools/tabrix/logic/TableShape.h"

#include "common/db/DatabaseError.h"
#include "common/db/SqlIdentifier.h"
#include "common/db/TableFile.h"

#include <QSqlError>
#include <QSqlQuery>

namespace talvo::tabrix {
namespace {

QSqlQuery Query(const QSqlDatabase& connection, const QString& sql) {
    QSqlQuery query(connection);
    if (!query.exec(sql)) throw db::DatabaseError(query.lastError().text());
    return query;
}

}  // namespace

QString TableShape::field(const QString& wanted) const {
    for (const QString& own : fields)
        if (own.compare(wanted, Qt::CaseInsensitive) == 0) return own;
    return wanted;
}

QString TableShape::qualifiedName() const {
    return db::QuoteIdentifier(schema) + QLatin1Char('.') + db::QuoteIdentifier(name);
}

TableShape ReadTableShape(const QSqlDatabase& connection, const QString& schema,
                          const QString& fileName) {
    TableShape shape;
    shape.schema = schema;
    const QString wanted = db::TableBaseName(fileName);
    const QString quotedSchema = db::QuoteIdentifier(schema);
    QSqlQuery tables = Query(
        connection, QStringLiteral("SELECT name, sql FROM %1.sqlite_master WHERE type = 'table'")
                        .arg(quotedSchema));
    QString createSql;
    while (tables.next())
        if (tables.value(0).toString().compare(wanted, Qt::CaseInsensitive) == 0) {
            shape.name = tables.value(0).toString();
            createSql = tables.value(1).toString();
        }
    if (shape.name.isEmpty())
        throw db::DatabaseError(QStringLiteral("%1: no table %2").arg(schema, wanted));
    QSqlQuery columns = Query(connection, QStringLiteral("PRAGMA %1.table_info(%2)")
                                              .arg(quotedSchema, db::QuoteIdentifier(shape.name)));
    while (columns.next()) {
        const QString column = columns.value(1).toString();
        shape.fields.append(column);
        // Only an INTEGER PRIMARY KEY declared AUTOINCREMENT numbers itself.
        if (columns.value(5).toInt() == 1 &&
            columns.value(2).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) ==
                0 &&
            createSql.contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive))
            shape.autoIncrement = column;
    }
    return shape;
}

}  // namespace talvo::tabrix
