#pragma once

#include "common/db/Record.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace talvo::db {

// One table file opened for one operation; closing happens in the
// destructor. Every method throws DatabaseError on failure. Values only ever
// travel as bound parameters; names are validated and quoted.
class Table {
public:
    // Opens an existing table. A missing file, or a file that is not an
    // SQLite database, is an error naming the file (never created silently).
    [[nodiscard]] static Table open(const QString& folder, const QString& tableName);
    // Creates a new, empty table file; its table is defined afterwards by the
    // schema functions. Fails when the file already exists. The table inside
    // is named after the file unless `innerName` is given.
    [[nodiscard]] static Table createFile(const QString& folder, const QString& tableName,
                                          const QString& innerName = {});

    ~Table();
    Table(Table&& other) noexcept;
    Table& operator=(Table&&) = delete;
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    [[nodiscard]] const QString& filePath() const { return filePath_; }
    // The table's name inside its file.
    [[nodiscard]] const QString& name() const { return name_; }
    [[nodiscard]] QString quotedName() const;

    [[nodiscard]] QStringList fieldNames() const;
    [[nodiscard]] bool hasField(const QString& field) const;

    // One statement with positional bound parameters ("?").
    void execute(const QString& sql, const QVariantList& params = {});
    // Calls `visit` for every row of a query until it returns false.
    void select(const QString& sql, const QVariantList& params,
                const std::function<bool(const QSqlQuery&)>& visit) const;
    [[nodiscard]] std::vector<Record> selectAll(const QString& sql,
                                                const QVariantList& params = {}) const;

    // First row, in stored order, whose `field` equals `value`.
    [[nodiscard]] std::optional<Record> seek(const QString& field, const QVariant& value) const;
    // Every row ordered by `orderBy` (stored order when empty; ties keep it).
    void walk(const QStringList& orderBy, const std::function<bool(const Record&)>& visit) const;
    // Rows whose `field` equals `value`, in `orderBy` then stored order.
    [[nodiscard]] std::vector<Record> rowsWhere(const QString& field, const QVariant& value,
                                                const QStringList& orderBy = {}) const;
    [[nodiscard]] qint64 count() const;

    // Appends a row; returns its row id, which is the value an
    // autoincrement field received.
    qint64 insert(const Record& record);
    // Writes `values` into the rows whose `keyField` equals `key`.
    int update(const QString& keyField, const QVariant& key, const Record& values);
    int removeWhere(const QString& field, const QVariant& value);

    void addField(const QString& field, const QString& sqliteType);
    void createIndex(const QString& indexName, const QStringList& fields, bool unique);
    void rebuildIndexes();

    // Table options (the engine's table level and the like) live in a small
    // side table of the same file.
    void setOption(const QString& option, const QString& value);
    [[nodiscard]] std::optional<QString> option(const QString& option) const;

    [[nodiscard]] QSqlDatabase connection() const;

private:
    Table(QString connectionName, QString filePath);
    void detectTableName(const QString& requested);
    [[noreturn]] void fail(const QString& what) const;

    QString connectionName_;
    QString filePath_;
    QString name_;
};

// True for what a crash can leave while a table file is being made: an
// empty file, or an SQLite file that holds no table. Such a file has no
// data to lose and is made again.
[[nodiscard]] bool IsUnfinishedTableFile(const QString& nativePath);

// BEGIN IMMEDIATE … COMMIT on one table file; rolls back when destroyed
// uncommitted, so a failure or a crash never leaves half-written rows.
class Transaction {
public:
    explicit Transaction(Table& table);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Table& table_;
    bool open_ = false;
};

}  // namespace talvo::db
