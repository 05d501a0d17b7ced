#pragma once

#include "dbtools/tabrix/logic/ModelLogs.h"
#include "dbtools/tabrix/logic/TransferTables.h"

#include "common/db/StructureTables.h"

#include <QString>
#include <QVariant>

#include <map>

namespace talvo::tabrix {

// A customer's event logs and test log. The destination's log tables are
// attached to its customer table's connection, so a customer's events
// commit in the same transaction as its customer row.
class CustomerLogCopy {
public:
    // `appendEvents`: the origin's events are copied (the event-log option);
    // without it only a replaced customer's log follows its new serial.
    CustomerLogCopy(TransferTables& tables, bool appendEvents)
        : tables_(tables), appendEvents_(appendEvents) {}

    // Attaches every log table the destination has; throws db::DatabaseError.
    void attach();
    // The attached destination log of `table`; nullptr when there is none.
    [[nodiscard]] const TableShape* attached(const db::StructureTable& table) const;

    // Moves the replaced customer's log (`oldSerial`, -1: none) to `serial`
    // and adds the origin's events newer than the newest one there.
    void copyLog(const db::StructureTable& table, int model, int originSerial, qint64 oldSerial,
                 qint64 serial);
    // The events alone, for a customer the destination already has under
    // `serial`; one savepoint, so it gets all of them or none.
    void appendEventsOnly(int model, int originSerial, qint64 serial);
    // LOG_TEST.DB: rows of the origin's code, written under the
    // destination's; rows already there are not written twice.
    void copyTestLog(const db::StructureTable& table, const QString& originCode,
                     const QString& code);

private:
    void appendEvents(const db::StructureTable& table, const ModelLog& definition, int originSerial,
                      qint64 serial);
    [[nodiscard]] QVariant newestEvent(const TableShape& log, const ModelLog& definition,
                                       qint64 serial);
    [[nodiscard]] qint64 highestEventNumber(const TableShape& log, const ModelLog& definition,
                                            qint64 serial);

    TransferTables& tables_;
    bool appendEvents_;
    std::map<QString, TableShape> attached_;
};

}  // namespace talvo::tabrix
