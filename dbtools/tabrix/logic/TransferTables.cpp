#include "dbtools/tabrix/logic/TransferTables.h"

#include "dbtools/tabrix/logic/TabrixTables.h"

#include "dbtools/tabrix/logic/TabrixTexts.h"

#include "common/db/DatabaseError.h"
#include "common/db/SqlIdentifier.h"
#include "common/db/TableFile.h"
#include "common/helpers/TextHelpers.h"
#include "common/platform/NativePath.h"

#include <QSqlError>

namespace talvo::tabrix {

namespace {}  // namespace

QString TableFolder(const QString& database, const QString& path) {
    QString folder = TrimSpaces(path).isEmpty() ? database : JoinPath(database, TrimSpaces(path));
    if (folder.endsWith(QLatin1String(":\\"))) folder.chop(1);
    return folder;
}

QString PlaceKey(const QString& path, const QString& fileName) {
    return TrimSpaces(path).toUpper() + QLatin1Char('/') + fileName.toUpper();
}

TransferTables::TransferTables(const TransferFolders& folders, const TabrixTexts& texts)
    : folders_(folders),
      texts_(texts),
      structure_(db::ReadStructureTableRows(folders.dataRoot)),
      originCustomers_(db::Table::open(folders.origin, kCustomersTable)),
      destCustomers_(db::Table::open(folders.destination, kCustomersTable)) {}

TransferTables::~TransferTables() { inserts_.clear(); }

db::Table* TransferTables::cached(std::map<QString, std::unique_ptr<db::Table>>& cache,
                                  const QString& database, const db::StructureTable& table) {
    const QString key = PlaceKey(table.path, table.fileName);
    if (const auto found = cache.find(key); found != cache.end()) return found->second.get();
    const QString folder = TableFolder(database, table.path);
    std::unique_ptr<db::Table> opened;
    if (db::TableExists(folder, table.fileName))
        opened = std::make_unique<db::Table>(db::Table::open(folder, table.fileName));
    return cache.emplace(key, std::move(opened)).first->second.get();
}

db::Table* TransferTables::origin(const db::StructureTable& table) {
    return cached(originTables_, folders_.origin, table);
}

db::Table* TransferTables::destination(const db::StructureTable& table) {
    return cached(destTables_, folders_.destination, table);
}

bool TransferTables::originHas(const db::Table& table, const QString& field) {
    auto found = originFields_.find(table.filePath());
    if (found == originFields_.end())
        found = originFields_.emplace(table.filePath(), table.fieldNames()).first;
    return found->second.contains(field, Qt::CaseInsensitive);
}

const TableShape& TransferTables::shapeOf(db::Table& table) {
    auto found = shapes_.find(table.filePath());
    if (found == shapes_.end())
        found = shapes_
                    .emplace(table.filePath(), ReadTableShape(table.connection(),
                                                              QStringLiteral("main"), table.name()))
                    .first;
    return found->second;
}

void TransferTables::insert(db::Table& connection, const TableShape& shape,
                            const db::Record& record) {
    QStringList names;
    for (const auto& [field, value] : record.fields()) names.append(db::QuoteIdentifier(field));
    const QString key = connection.filePath() + QLatin1Char('|') + shape.qualifiedName() +
                        QLatin1Char('|') + names.join(QLatin1Char(','));
    auto found = inserts_.find(key);
    if (found == inserts_.end()) {
        QSqlQuery query(connection.connection());
        QStringList marks;
        for (qsizetype i = 0; i < names.size(); ++i) marks.append(QStringLiteral("?"));
        if (!query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(shape.qualifiedName(), names.join(QStringLiteral(", ")),
                                    marks.join(QStringLiteral(", ")))))
            throw db::DatabaseError(connection.filePath() + QStringLiteral(": ") +
                                    query.lastError().text());
        found = inserts_.emplace(key, std::move(query)).first;
    }
    QSqlQuery& query = found->second;
    int index = 0;
    for (const auto& [field, value] : record.fields()) query.bindValue(index++, value);
    if (!query.exec())
        throw db::DatabaseError(connection.filePath() + QStringLiteral(": ") +
                                query.lastError().text());
}

void TransferTables::missingTable(const db::StructureTable& table) const {
    throw CustomerFailure{texts_.text(TabrixText::MissingTable) + QLatin1Char(' ') +
                          (TrimSpaces(table.path).isEmpty()
                               ? table.fileName
                               : JoinPath(TrimSpaces(table.path), table.fileName))};
}

}  // namespace talvo::tabrix
