#include "dbtools/tabrix/logic/CustomerLogCopy.h"

#include "dbtools/tabrix/logic/TabrixTables.h"

#include "dbtools/tabrix/logic/TransferRules.h"

#include "common/db/SqlIdentifier.h"
#include "common/db/TableFile.h"
#include "common/helpers/ModelTable.h"
#include "common/helpers/TextHelpers.h"

#include <QSqlQuery>
#include <QStringList>

#include <optional>
#include <vector>

namespace talvo::tabrix {

namespace {}  // namespace

void CustomerLogCopy::attach() {
    db::Table& customers = tables_.destCustomers();
    int next = 0;
    for (const db::StructureTable& table : tables_.structure()) {
        if (!IsLogTable(table.fileName) &&
            table.fileName.compare(QLatin1String("LOG_TEST.DB"), Qt::CaseInsensitive) != 0)
            continue;
        const QString folder = TableFolder(tables_.folders().destination, table.path);
        if (!db::TableExists(folder, table.fileName)) continue;
        const QString alias = QStringLiteral("log%1").arg(next++);
        customers.execute(QStringLiteral("ATTACH DATABASE ? AS %1").arg(alias),
                          {db::TableFilePath(folder, table.fileName)});
        attached_[PlaceKey(table.path, table.fileName)] =
            ReadTableShape(customers.connection(), alias, table.fileName);
    }
}

const TableShape* CustomerLogCopy::attached(const db::StructureTable& table) const {
    const auto found = attached_.find(PlaceKey(table.path, table.fileName));
    return found == attached_.end() ? nullptr : &found->second;
}

QVariant CustomerLogCopy::newestEvent(const TableShape& log, const ModelLog& definition,
                                      qint64 serial) {
    QVariant newest;
    tables_.destCustomers().select(
        QStringLiteral("SELECT MAX(%1) FROM %2 WHERE %3 = ?")
            .arg(db::QuoteIdentifier(definition.dateColumn), log.qualifiedName(),
                 db::QuoteIdentifier(definition.keyColumn)),
        {serial}, [&](const QSqlQuery& row) {
            newest = row.value(0);
            return false;
        });
    return newest;
}

qint64 CustomerLogCopy::highestEventNumber(const TableShape& log, const ModelLog& definition,
                                           qint64 serial) {
    qint64 highest = 0;
    tables_.destCustomers().select(
        QStringLiteral("SELECT MAX(NumEv) FROM %1 WHERE %2 = ?")
            .arg(log.qualifiedName(), db::QuoteIdentifier(definition.keyColumn)),
        {serial}, [&](const QSqlQuery& row) {
            highest = row.value(0).toLongLong();
            return false;
        });
    return highest;
}

void CustomerLogCopy::copyLog(const db::StructureTable& table, int model, int originSerial,
                              qint64 oldSerial, qint64 serial) {
    const std::optional<ModelLog> definition = ModelLogOf(model);
    if (!definition || definition->table.compare(table.fileName, Qt::CaseInsensitive) != 0) {
        db::Table* from = tables_.origin(table);
        if (from && !definition)
            throw CustomerFailure{QStringLiteral("Error transferring : ") + table.fileName};
        return;
    }
    const TableShape* log = attached(table);
    if (oldSerial >= 0 && oldSerial != serial && log)
        tables_.destCustomers().execute(
            QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?")
                .arg(log->qualifiedName(), db::QuoteIdentifier(definition->keyColumn)),
            {serial, oldSerial});
    if (!appendEvents_) return;
    appendEvents(table, *definition, originSerial, serial);
}

void CustomerLogCopy::appendEvents(const db::StructureTable& table, const ModelLog& definition,
                                   int originSerial, qint64 serial) {
    db::Table* from = tables_.origin(table);
    if (!from) return;
    const TableShape* log = attached(table);
    const QVariant newest = log ? newestEvent(*log, definition, serial) : QVariant();
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = ?")
                      .arg(from->quotedName(), db::QuoteIdentifier(definition.keyColumn));
    QVariantList params{originSerial};
    if (!newest.isNull()) {
        sql += QStringLiteral(" AND %1 > ?").arg(db::QuoteIdentifier(definition.dateColumn));
        params.append(newest);
    }
    const std::vector<db::Record> events =
        from->selectAll(sql + QStringLiteral(" ORDER BY rowid"), params);
    if (events.empty()) return;
    if (!log) tables_.missingTable(table);
    qint64 number = definition.numbered ? highestEventNumber(*log, definition, serial) : 0;
    for (const db::Record& event : events) {
        db::Record out;
        for (const auto& [field, value] : event.fields()) {
            if (!log->has(field) || field.compare(log->autoIncrement, Qt::CaseInsensitive) == 0)
                continue;
            QVariant written = value;
            if (field.compare(definition.keyColumn, Qt::CaseInsensitive) == 0)
                written = serial;
            else if (definition.numbered &&
                     field.compare(QLatin1String("NumEv"), Qt::CaseInsensitive) == 0)
                written = ++number;
            out.set(log->field(field), written);
        }
        tables_.insert(tables_.destCustomers(), *log, out);
    }
}

void CustomerLogCopy::appendEventsOnly(int model, int originSerial, qint64 serial) {
    const std::optional<ModelLog> definition = ModelLogOf(model);
    if (!definition) return;
    db::Table& customers = tables_.destCustomers();
    const QString folder = ProductFolderOfModel(model);
    for (const db::StructureTable& table : tables_.structure())
        if (TrimSpaces(table.path).compare(folder, Qt::CaseInsensitive) == 0 &&
            table.fileName.compare(definition->table, Qt::CaseInsensitive) == 0) {
            customers.execute(QStringLiteral("SAVEPOINT customer"));
            try {
                appendEvents(table, *definition, originSerial, serial);
            } catch (...) {
                customers.execute(QStringLiteral("ROLLBACK TO customer"));
                customers.execute(QStringLiteral("RELEASE customer"));
                throw;
            }
            customers.execute(QStringLiteral("RELEASE customer"));
        }
}

void CustomerLogCopy::copyTestLog(const db::StructureTable& table, const QString& originCode,
                                  const QString& code) {
    db::Table* from = tables_.origin(table);
    if (!from || !tables_.originHas(*from, kCustomerCodeColumn)) return;
    const std::vector<db::Record> rows = from->rowsWhere(kCustomerCodeColumn, originCode);
    if (rows.empty()) return;
    const TableShape* log = attached(table);
    if (!log) tables_.missingTable(table);
    db::Table& customers = tables_.destCustomers();
    for (const db::Record& row : rows) {
        db::Record out;
        for (const auto& [field, value] : row.fields())
            if (log->has(field) && field.compare(log->autoIncrement, Qt::CaseInsensitive) != 0)
                out.set(log->field(field),
                        field.compare(kCustomerCodeColumn, Qt::CaseInsensitive) == 0
                            ? QVariant(code)
                            : value);
        QStringList tests;
        QVariantList params;
        for (const auto& [field, value] : out.fields()) {
            tests.append(db::QuoteIdentifier(field) + QStringLiteral(" IS ?"));
            params.append(value);
        }
        bool present = false;
        customers.select(QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1")
                             .arg(log->qualifiedName(), tests.join(QStringLiteral(" AND "))),
                         params, [&](const QSqlQuery&) {
                             present = true;
                             return false;
                         });
        if (!present) tables_.insert(customers, *log, out);
    }
}

}  // namespace talvo::tabrix
