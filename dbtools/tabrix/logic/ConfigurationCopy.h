#pragma once

#include "dbtools/tabrix/logic/TransferTables.h"

#include "common/db/StructureTables.h"
#include "common/db/Table.h"

#include <QString>

#include <map>
#include <memory>

namespace talvo::tabrix {

// The customer's rows in the configuration tables, written under the
// serial and code it gets in the destination, plus the two tables that go
// along: the dial parameter set its telephone rows name and the
// access-code table. The rows of a batch stay in one open transaction per
// table until commit(): invisible until their customer rows commit too.
class ConfigurationCopy {
public:
    explicit ConfigurationCopy(TransferTables& tables) : tables_(tables) {}

    // Copies the rows of `table` the origin keeps under `originSerial`;
    // notes in `dialSet` the dial parameter set they name, when none is
    // noted yet. Throws CustomerFailure or db::DatabaseError.
    void copy(const db::StructureTable& table, int originSerial, qint64 serial, const QString& code,
              int model, QString& dialSet);

    // Commits every table written since the last commit; throws
    // db::DatabaseError, and what did not commit is then discarded.
    void commit();
    // Rolls back what was not committed.
    void discard() { writes_.clear(); }

    // The set and its tone windows go together; a set the destination
    // already has is left as it is.
    void copyDialParameterSet(const QString& setName);
    // COMUNE.DB is not a customer table (its SerialCli is the code's
    // length): it is replaced by the origin's in one transaction.
    void replaceAccessCodeTable();

private:
    // A destination table inside the batch's transaction.
    db::Table& writing(db::Table& table);

    TransferTables& tables_;
    std::map<QString, std::unique_ptr<db::Transaction>> writes_;
};

}  // namespace talvo::tabrix
