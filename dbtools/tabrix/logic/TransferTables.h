#pragma once

#include "dbtools/tabrix/logic/TableShape.h"
#include "dbtools/tabrix/logic/TransferTypes.h"

#include "common/db/StructureTables.h"
#include "common/db/Table.h"

#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

namespace talvo::tabrix {

class TabrixTexts;

// A customer that cannot be transferred; the text says why.
struct CustomerFailure {
    QString reason;
};

// A table's folder inside a database: the folder plus PATH ("D:\" is "D:").
[[nodiscard]] QString TableFolder(const QString& database, const QString& path);
// One key per table of the structure list, whatever the spelling.
[[nodiscard]] QString PlaceKey(const QString& path, const QString& fileName);

// The tables one transfer run works on: the structure list, both customer
// tables, every other table opened once on first use, and an insert
// statement prepared once per table and field list (preparing costs more
// than the insert itself).
class TransferTables {
public:
    TransferTables(const TransferFolders& folders, const TabrixTexts& texts);
    ~TransferTables();
    TransferTables(const TransferTables&) = delete;
    TransferTables& operator=(const TransferTables&) = delete;

    [[nodiscard]] const TransferFolders& folders() const { return folders_; }
    [[nodiscard]] const TabrixTexts& texts() const { return texts_; }
    [[nodiscard]] const std::vector<db::StructureTable>& structure() const { return structure_; }
    [[nodiscard]] db::Table& originCustomers() { return originCustomers_; }
    [[nodiscard]] db::Table& destCustomers() { return destCustomers_; }

    // The table in the origin or the destination; nullptr when it has none.
    [[nodiscard]] db::Table* origin(const db::StructureTable& table);
    [[nodiscard]] db::Table* destination(const db::StructureTable& table);

    [[nodiscard]] bool originHas(const db::Table& table, const QString& field);
    [[nodiscard]] const TableShape& shapeOf(db::Table& table);

    // Inserts `record` into `shape` on `connection`; throws db::DatabaseError.
    void insert(db::Table& connection, const TableShape& shape, const db::Record& record);
    // The prepared statements go before the transactions and connections
    // they were made on.
    void dropStatements() { inserts_.clear(); }

    // A table the origin has rows in must exist in the destination.
    [[noreturn]] void missingTable(const db::StructureTable& table) const;

private:
    db::Table* cached(std::map<QString, std::unique_ptr<db::Table>>& cache, const QString& database,
                      const db::StructureTable& table);

    const TransferFolders& folders_;
    const TabrixTexts& texts_;
    std::vector<db::StructureTable> structure_;
    db::Table originCustomers_;
    db::Table destCustomers_;
    std::map<QString, TableShape> shapes_;
    std::map<QString, std::unique_ptr<db::Table>> originTables_;
    std::map<QString, std::unique_ptr<db::Table>> destTables_;
    std::map<QString, QStringList> originFields_;
    std::map<QString, QSqlQuery> inserts_;
};

}  // namespace talvo::tabrix
