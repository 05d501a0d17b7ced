#include "common/db/Table.h"

#include "common/db/DatabaseError.h"
#include "common/db/SqlIdentifier.h"
#include "common/db/TableFile.h"

#include "common/platform/NativePath.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>

#include <atomic>

namespace talvo::db {
namespace {

const QString kOptionsTable = QStringLiteral("talvo_table_options");

QString NextConnectionName() {
    static std::atomic<unsigned> counter{0};
    return QStringLiteral("talvo_table_%1").arg(counter.fetch_add(1));
}

// mode=rw keeps SQLite from creating a missing file as an empty database.
QString SqliteUri(const QString& path, bool create) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    return QUrl::fromLocalFile(absolute).toString(QUrl::FullyEncoded) +
           (create ? QStringLiteral("?mode=rwc") : QStringLiteral("?mode=rw"));
}

QSqlDatabase Connect(const QString& connectionName, const QString& path, bool create) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"));
    db.setDatabaseName(SqliteUri(path, create));
    return db;
}

Record ToRecord(const QSqlQuery& query) {
    const QSqlRecord row = query.record();
    Record record;
    for (int i = 0; i < row.count(); ++i) record.set(row.fieldName(i), row.value(i));
    return record;
}

QString OrderClause(const QStringList& orderBy) {
    QStringList terms;
    for (const QString& field : orderBy) terms.append(QuoteIdentifier(field));
    terms.append(QStringLiteral("rowid"));
    return QStringLiteral(" ORDER BY ") + terms.join(QStringLiteral(", "));
}

}  // namespace

Table::Table(QString connectionName, QString filePath)
    : connectionName_(std::move(connectionName)), filePath_(std::move(filePath)) {}

Table Table::open(const QString& folder, const QString& tableName) {
    const QString path = TableFilePath(folder, tableName);
    if (!QFileInfo(path).isFile())
        throw DatabaseError(QStringLiteral("Table %1 does not exist").arg(path));
    if (!IsSqliteFile(path))
        throw DatabaseError(
            QStringLiteral("Table file %1 is not a table of this suite (not an SQLite database)")
                .arg(path));
    Table table(NextConnectionName(), path);
    QSqlDatabase db = Connect(table.connectionName_, path, false);
    if (!db.open()) table.fail(db.lastError().text());
    table.detectTableName(tableName);
    return table;
}

Table Table::createFile(const QString& folder, const QString& tableName, const QString& innerName) {
    const QString path = TableFilePath(folder, tableName);
    if (QFileInfo::exists(path))
        throw DatabaseError(QStringLiteral("Table %1 already exists").arg(path));
    const QString name = innerName.isEmpty() ? TableBaseName(tableName) : innerName;
    if (!IsPlainIdentifier(name))
        throw DatabaseError(QStringLiteral("Invalid table name \"%1\"").arg(name));
    QDir().mkpath(QFileInfo(path).absolutePath());
    Table table(NextConnectionName(), path);
    table.name_ = name;
    QSqlDatabase db = Connect(table.connectionName_, path, true);
    if (!db.open()) table.fail(db.lastError().text());
    return table;
}

bool IsUnfinishedTableFile(const QString& nativePath) {
    const QFileInfo file(nativePath);
    if (!file.isFile()) return false;
    if (file.size() == 0) return true;
    if (!IsSqliteFile(nativePath)) return false;
    const QString connectionName = NextConnectionName();
    bool holdsATable = true;
    {
        QSqlDatabase db = Connect(connectionName, nativePath, false);
        if (db.open()) {
            QSqlQuery query(db);
            // Opening played back any journal, so this is the committed state.
            if (query.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' "
                                          "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' AND "
                                          "name <> '%1'")
                               .arg(kOptionsTable)) &&
                query.next())
                holdsATable = query.value(0).toInt() > 0;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
    return !holdsATable;
}

Table::~Table() {
    if (connectionName_.isEmpty()) return;
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

Table::Table(Table&& other) noexcept
    : connectionName_(std::exchange(other.connectionName_, QString())),
      filePath_(std::move(other.filePath_)),
      name_(std::move(other.name_)) {}

QSqlDatabase Table::connection() const { return QSqlDatabase::database(connectionName_, false); }

void Table::fail(const QString& what) const {
    throw DatabaseError(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(filePath_), what));
}

void Table::detectTableName(const QString& requested) {
    QStringList tables;
    select(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                          "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' AND name <> ?"),
           {kOptionsTable}, [&](const QSqlQuery& row) {
               tables.append(row.value(0).toString());
               return true;
           });
    const QString wanted = TableBaseName(requested);
    for (const QString& table : tables)
        if (table.compare(wanted, Qt::CaseInsensitive) == 0) {
            name_ = table;
            return;
        }
    if (tables.size() == 1 && IsPlainIdentifier(tables.front())) {
        name_ = tables.front();
        return;
    }
    fail(QStringLiteral("the file holds no table named %1").arg(wanted));
}

QString Table::quotedName() const { return QuoteIdentifier(name_); }

QStringList Table::fieldNames() const {
    QStringList names;
    select(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {name_},
           [&](const QSqlQuery& row) {
               names.append(row.value(0).toString());
               return true;
           });
    return names;
}

bool Table::hasField(const QString& field) const {
    return fieldNames().contains(field.trimmed(), Qt::CaseInsensitive);
}

void Table::execute(const QString& sql, const QVariantList& params) {
    QSqlQuery query(connection());
    if (!query.prepare(sql)) fail(query.lastError().text());
    for (const QVariant& param : params) query.addBindValue(param);
    if (!query.exec()) fail(query.lastError().text());
}

void Table::select(const QString& sql, const QVariantList& params,
                   const std::function<bool(const QSqlQuery&)>& visit) const {
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    if (!query.prepare(sql)) fail(query.lastError().text());
    for (const QVariant& param : params) query.addBindValue(param);
    if (!query.exec()) fail(query.lastError().text());
    while (query.next())
        if (!visit(query)) break;
    if (query.lastError().isValid()) fail(query.lastError().text());
}

std::vector<Record> Table::selectAll(const QString& sql, const QVariantList& params) const {
    std::vector<Record> rows;
    select(sql, params, [&](const QSqlQuery& row) {
        rows.push_back(ToRecord(row));
        return true;
    });
    return rows;
}

std::optional<Record> Table::seek(const QString& field, const QVariant& value) const {
    std::optional<Record> found;
    select(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY rowid LIMIT 1")
               .arg(quotedName(), QuoteIdentifier(field)),
           {value}, [&](const QSqlQuery& row) {
               found = ToRecord(row);
               return false;
           });
    return found;
}

void Table::walk(const QStringList& orderBy,
                 const std::function<bool(const Record&)>& visit) const {
    select(QStringLiteral("SELECT * FROM %1").arg(quotedName()) + OrderClause(orderBy), {},
           [&](const QSqlQuery& row) { return visit(ToRecord(row)); });
}

std::vector<Record> Table::rowsWhere(const QString& field, const QVariant& value,
                                     const QStringList& orderBy) const {
    return selectAll(
        QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(quotedName(), QuoteIdentifier(field)) +
            OrderClause(orderBy),
        {value});
}

qint64 Table::count() const {
    qint64 rows = 0;
    select(QStringLiteral("SELECT COUNT(*) FROM %1").arg(quotedName()), {},
           [&](const QSqlQuery& row) {
               rows = row.value(0).toLongLong();
               return false;
           });
    return rows;
}

qint64 Table::insert(const Record& record) {
    QStringList names;
    QStringList marks;
    QVariantList values;
    for (const auto& [field, value] : record.fields()) {
        names.append(QuoteIdentifier(field));
        marks.append(QStringLiteral("?"));
        values.append(value);
    }
    const QString sql = names.isEmpty()
                            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quotedName())
                            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(quotedName(), names.join(QStringLiteral(", ")),
                                       marks.join(QStringLiteral(", ")));
    QSqlQuery query(connection());
    if (!query.prepare(sql)) fail(query.lastError().text());
    for (const QVariant& value : values) query.addBindValue(value);
    if (!query.exec()) fail(query.lastError().text());
    return query.lastInsertId().toLongLong();
}

int Table::update(const QString& keyField, const QVariant& key, const Record& values) {
    if (values.empty()) return 0;
    QStringList assignments;
    QVariantList params;
    for (const auto& [field, value] : values.fields()) {
        assignments.append(QuoteIdentifier(field) + QStringLiteral(" = ?"));
        params.append(value);
    }
    params.append(key);
    QSqlQuery query(connection());
    if (!query.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                           .arg(quotedName(), assignments.join(QStringLiteral(", ")),
                                QuoteIdentifier(keyField))))
        fail(query.lastError().text());
    for (const QVariant& param : params) query.addBindValue(param);
    if (!query.exec()) fail(query.lastError().text());
    return query.numRowsAffected();
}

int Table::removeWhere(const QString& field, const QVariant& value) {
    QSqlQuery query(connection());
    if (!query.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                           .arg(quotedName(), QuoteIdentifier(field))))
        fail(query.lastError().text());
    query.addBindValue(value);
    if (!query.exec()) fail(query.lastError().text());
    return query.numRowsAffected();
}

void Table::addField(const QString& field, const QString& sqliteType) {
    if (!IsPlainIdentifier(sqliteType))
        fail(QStringLiteral("invalid column type %1").arg(sqliteType));
    execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                .arg(quotedName(), QuoteIdentifier(field), sqliteType));
}

void Table::createIndex(const QString& indexName, const QStringList& fields, bool unique) {
    // SQLite takes a quoted name that names no column for a string literal
    // and would index that constant without a word.
    const QStringList present = fieldNames();
    for (const QString& field : fields)
        if (!present.contains(field, Qt::CaseInsensitive))
            fail(QStringLiteral("index %1 names the field %2, which the table does not have")
                     .arg(indexName, field));
    execute(QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3 (%4)")
                .arg(unique ? QStringLiteral("UNIQUE ") : QString(), QuoteIdentifier(indexName),
                     quotedName(), QuoteIdentifierList(fields)));
}

void Table::rebuildIndexes() { execute(QStringLiteral("REINDEX %1").arg(quotedName())); }

void Table::setOption(const QString& option, const QString& value) {
    execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (name TEXT PRIMARY KEY, value TEXT)")
                .arg(QuoteIdentifier(kOptionsTable)));
    execute(QStringLiteral("INSERT OR REPLACE INTO %1 (name, value) VALUES (?, ?)")
                .arg(QuoteIdentifier(kOptionsTable)),
            {option.toUpper(), value});
}

std::optional<QString> Table::option(const QString& option) const {
    bool present = false;
    select(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"),
           {kOptionsTable}, [&](const QSqlQuery&) {
               present = true;
               return false;
           });
    if (!present) return std::nullopt;
    std::optional<QString> value;
    select(
        QStringLiteral("SELECT value FROM %1 WHERE name = ?").arg(QuoteIdentifier(kOptionsTable)),
        {option.toUpper()}, [&](const QSqlQuery& row) {
            value = row.value(0).toString();
            return false;
        });
    return value;
}

Transaction::Transaction(Table& table) : table_(table) {
    table_.execute(QStringLiteral("BEGIN IMMEDIATE"));
    open_ = true;
}

Transaction::~Transaction() {
    if (!open_) return;
    try {
        table_.execute(QStringLiteral("ROLLBACK"));
    } catch (const DatabaseError&) {
        // Nothing more can be done; SQLite rolls back on close anyway.
    }
}

void Transaction::commit() {
    table_.execute(QStringLiteral("COMMIT"));
    open_ = false;
}

}  // namespace talvo::db
