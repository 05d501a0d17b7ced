#include "dbtools/tabrix/logic/CustomerTransfer.h"

#include "dbtools/tabrix/logic/ModelLogs.h"
#include "dbtools/tabrix/logic/OperatorMerge.h"
#include "dbtools/tabrix/logic/TableShape.h"
#include "dbtools/tabrix/logic/TabrixTexts.h"
#include "dbtools/tabrix/logic/TransferRules.h"

#include "common/db/CustomerCodes.h"
#include "common/db/DatabaseError.h"
#include "common/db/DefaultRows.h"
#include "common/db/SqlIdentifier.h"
#include "common/db/StructureTables.h"
#include "common/db/Table.h"
#include "common/db/TableFile.h"

#include "common/helpers/MessageBox.h"
#include "common/helpers/ModelTable.h"
#include "common/helpers/TextHelpers.h"
#include "common/platform/NativePath.h"

#include <QSqlError>
#include <QSqlQuery>

#include <deque>
#include <map>

namespace talvo::tabrix {
namespace {

const QString kCustomers = QStringLiteral("Clienti.DB");
const QString kSerial = QStringLiteral("SerialCli");
const QString kCode = QStringLiteral("CodiceCliente");
const QString kName = QStringLiteral("Nome");
const QString kModel = QStringLiteral("TipoCentrale");

// A table's folder inside a database: the folder plus PATH ("D:\" is "D:").
QString TableFolder(const QString& database, const QString& path) {
    QString folder = TrimSpaces(path).isEmpty() ? database : JoinPath(database, TrimSpaces(path));
    if (folder.endsWith(QLatin1String(":\\"))) folder.chop(1);
    return folder;
}

QString PlaceKey(const QString& path, const QString& fileName) {
    return TrimSpaces(path).toUpper() + QLatin1Char('/') + fileName.toUpper();
}

void Exec(db::Table& connection, const QString& sql, const QVariantList& params = {}) {
    connection.execute(sql, params);
}

CustomerSummary Summary(const db::Record& row) {
    return {row.toString(kCode), row.toString(kName), row.toString(QStringLiteral("Comune")),
            row.toString(QStringLiteral("DataUltModifica"))};
}

// A customer that cannot be transferred; the text says why.
struct CustomerFailure {
    QString reason;
};

}  // namespace

class CustomerTransfer::Run {
public:
    explicit Run(const TransferContext& context)
        : c_(context),
          structure_(db::ReadStructureTableRows(context.folders.dataRoot)),
          originCustomers_(db::Table::open(context.folders.origin, kCustomers)),
          destCustomers_(db::Table::open(context.folders.destination, kCustomers)) {
        customersShape_ = ReadTableShape(destCustomers_.connection(), QStringLiteral("main"),
                                         destCustomers_.name());
        attachLogTables();
        sweep();
    }

    ~Run() {
        inserts_.clear();
        commitWrite_.reset();
        destWrites_.clear();
    }

    TransferReport transfer(std::span<const int> serials,
                            const std::function<void(int)>& beforeEach) {
        TransferReport report;
        report.customers.resize(serials.size());
        for (std::size_t i = 0; i < serials.size(); ++i)
            report.customers[i].originSerial = serials[i];
        for (std::size_t i = 0; i < serials.size(); ++i) {
            remaining_ = static_cast<int>(serials.size() - i);
            if (beforeEach) beforeEach(static_cast<int>(i));
            CustomerResult& result = report.customers[i];
            const TransferChoice choice = transferOne(result);
            if (choice == TransferChoice::Stop) {
                result.outcome = CustomerOutcome::NotReached;
                report.stopped = true;
                break;
            }
            if (result.outcome == CustomerOutcome::Transferred) batch_.push_back(&result);
            if (static_cast<int>(batch_.size()) >= c_.batchSize) flush();
        }
        flush();
        try {
            sweep();
            if (c_.options.programmingData && report.count(CustomerOutcome::Transferred) > 0)
                replaceAccessCodeTable();
            MergeOperators(c_.folders.origin, c_.folders.destination);
        } catch (const db::DatabaseError& error) {
            report.runFailure = error.text();
        }
        return report;
    }

private:
    // ---- the destination's connections and batches ---------------------

    // Inserts a row through a statement prepared once per table and field
    // list: preparing costs more than the insert itself.
    void InsertInto(db::Table& connection, const TableShape& shape, const db::Record& record) {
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

    void attachLogTables() {
        int next = 0;
        for (const db::StructureTable& table : structure_) {
            if (!IsLogTable(table.fileName) &&
                table.fileName.compare(QLatin1String("LOG_TEST.DB"), Qt::CaseInsensitive) != 0)
                continue;
            const QString folder = TableFolder(c_.folders.destination, table.path);
            if (!db::TableExists(folder, table.fileName)) continue;
            const QString alias = QStringLiteral("log%1").arg(next++);
            Exec(destCustomers_, QStringLiteral("ATTACH DATABASE ? AS %1").arg(alias),
                 {db::TableFilePath(folder, table.fileName)});
            attached_[PlaceKey(table.path, table.fileName)] =
                ReadTableShape(destCustomers_.connection(), alias, table.fileName);
        }
    }

    const TableShape* attachedLog(const db::StructureTable& table) const {
        const auto found = attached_.find(PlaceKey(table.path, table.fileName));
        return found == attached_.end() ? nullptr : &found->second;
    }

    // Rows that no customer row names: what an interrupted run wrote short
    // of its commit point, and the former rows of replaced customers.
    void sweep() {
        const QString customersFile = destCustomers_.filePath();
        for (const db::StructureTable& table : structure_) {
            if (!HoldsCustomerRows(table.fileName)) continue;
            if (const TableShape* log = attachedLog(table)) {
                const QString key = log->has(kSerial) ? kSerial : QStringLiteral("SerialLogger");
                if (!log->has(key)) continue;
                Exec(destCustomers_, QStringLiteral("DELETE FROM %1 WHERE %2 NOT IN "
                                                    "(SELECT SerialCli FROM main.%3)")
                                         .arg(log->qualifiedName(), db::QuoteIdentifier(key),
                                              destCustomers_.quotedName()));
                continue;
            }
            db::Table* dest = destTable(table);
            if (!dest) continue;
            const QString key = dest->hasField(kSerial) ? kSerial : QStringLiteral("SerialLogger");
            if (!dest->hasField(key)) continue;
            Exec(*dest, QStringLiteral("ATTACH DATABASE ? AS customers"), {customersFile});
            try {
                Exec(*dest, QStringLiteral("DELETE FROM %1 WHERE %2 NOT IN "
                                           "(SELECT SerialCli FROM customers.%3)")
                                .arg(dest->quotedName(), db::QuoteIdentifier(key),
                                     destCustomers_.quotedName()));
            } catch (const db::DatabaseError&) {
                Exec(*dest, QStringLiteral("DETACH DATABASE customers"));
                throw;
            }
            Exec(*dest, QStringLiteral("DETACH DATABASE customers"));
        }
    }

    db::Table* cachedTable(std::map<QString, std::unique_ptr<db::Table>>& cache,
                           const QString& database, const db::StructureTable& table) {
        const QString key = PlaceKey(table.path, table.fileName);
        if (const auto found = cache.find(key); found != cache.end()) return found->second.get();
        const QString folder = TableFolder(database, table.path);
        std::unique_ptr<db::Table> opened;
        if (db::TableExists(folder, table.fileName))
            opened = std::make_unique<db::Table>(db::Table::open(folder, table.fileName));
        return cache.emplace(key, std::move(opened)).first->second.get();
    }
    db::Table* originTable(const db::StructureTable& table) {
        return cachedTable(originTables_, c_.folders.origin, table);
    }
    db::Table* destTable(const db::StructureTable& table) {
        return cachedTable(destTables_, c_.folders.destination, table);
    }

    // A destination configuration table inside the batch's transaction.
    db::Table& writing(db::Table& table) {
        std::unique_ptr<db::Transaction>& write = destWrites_[table.filePath()];
        if (!write) write = std::make_unique<db::Transaction>(table);
        return table;
    }

    // Opens the batch on Clienti.DB: the serials of the batch are reserved
    // and committed first, so no later run can hand them out again.
    void beginBatch() {
        if (commitWrite_) return;
        if (c_.options.programmingData) reserveSerials(std::min(c_.batchSize, remaining_));
        commitWrite_ = std::make_unique<db::Transaction>(destCustomers_);
    }

    void reserveSerials(int count) {
        reserved_.clear();
        db::Transaction reserve(destCustomers_);
        qint64 last = 0;
        bool sequenceRow = false;
        destCustomers_.select(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"),
                              {destCustomers_.name()}, [&](const QSqlQuery& row) {
                                  last = row.value(0).toLongLong();
                                  sequenceRow = true;
                                  return false;
                              });
        destCustomers_.select(
            QStringLiteral("SELECT MAX(SerialCli) FROM %1").arg(destCustomers_.quotedName()), {},
            [&](const QSqlQuery& row) {
                last = std::max(last, row.value(0).toLongLong());
                return false;
            });
        const qint64 end = last + count;
        Exec(destCustomers_,
             sequenceRow ? QStringLiteral("UPDATE sqlite_sequence SET seq = ? WHERE name = ?")
                         : QStringLiteral("INSERT INTO sqlite_sequence (seq, name) VALUES (?, ?)"),
             {end, destCustomers_.name()});
        reserve.commit();
        for (qint64 serial = last + 1; serial <= end; ++serial) reserved_.push_back(serial);
    }

    qint64 takeSerial() {
        if (reserved_.empty())
            throw db::DatabaseError(QStringLiteral("no reserved customer serial"));
        const qint64 serial = reserved_.front();
        reserved_.pop_front();
        return serial;
    }

    // Commits the batch: the configuration rows first (invisible until their
    // customer rows commit), then Clienti.DB with the attached logs. A failed
    // commit fails every customer of the batch; what was written is swept.
    void flush() {
        QString failure;
        try {
            for (auto& [path, write] : destWrites_) write->commit();
            destWrites_.clear();
            if (commitWrite_) commitWrite_->commit();
        } catch (const db::DatabaseError& error) {
            failure = error.text();
        }
        destWrites_.clear();
        commitWrite_.reset();
        reserved_.clear();
        if (!failure.isEmpty())
            for (CustomerResult* result : batch_) {
                result->outcome = CustomerOutcome::Failed;
                result->reason = failure;
            }
        batch_.clear();
    }

    // ---- one customer --------------------------------------------------

    std::optional<db::Record> destinationWhere(const QString& field, const QVariant& value) {
        return destCustomers_.seek(field, value);
    }

    TransferChoice transferOne(CustomerResult& result) {
        try {
            const std::optional<db::Record> origin =
                originCustomers_.seek(kSerial, result.originSerial);
            if (!origin) throw CustomerFailure{QStringLiteral("customer not found in the origin")};
            result.code = origin->toString(kCode);
            result.name = origin->toString(kName);
            beginBatch();
            const TransferChoice choice = decide(*origin, result);
            if (choice == TransferChoice::Skip) result.outcome = CustomerOutcome::Skipped;
            return choice;
        } catch (const CustomerFailure& failure) {
            result.outcome = CustomerOutcome::Failed;
            result.reason = failure.reason;
        } catch (const db::DatabaseError& error) {
            result.outcome = CustomerOutcome::Failed;
            result.reason = error.text();
        }
        return TransferChoice::Skip;
    }

    TransferChoice decide(const db::Record& origin, CustomerResult& result) {
        const QString code = origin.toString(kCode);
        const QString name = origin.toString(kName);
        const std::optional<db::Record> byName = destinationWhere(kName, name);
        if (byName && byName->toString(kCode) == code) {
            copy(origin, byName->toString(kCode), byName->toString(kName), byName);
            result.outcome = CustomerOutcome::Transferred;
            return TransferChoice::Keep;
        }
        const std::optional<db::Record> byCode = destinationWhere(kCode, code);
        if (!byName && !byCode) {
            copy(origin, code, name, std::nullopt);
            result.outcome = CustomerOutcome::Transferred;
            return TransferChoice::Create;
        }
        QString newCode = code;
        QString newName = name;
        // A code the destination already gives another customer is never reused.
        if (byCode) newCode = freeCode();
        if (byName) newName = freeName(name);
        const db::Record& found = byName ? *byName : *byCode;
        TransferChoice choice = TransferChoice::Create;
        if (c_.options.showWarnings) {
            flush();
            ChoiceQuestion question{
                Summary(origin),
                Summary(found),
                {newCode, newName, origin.toString(QStringLiteral("Comune")), {}}};
            choice = c_.questions.choose(question);
            beginBatch();
        }
        if (choice == TransferChoice::Keep)
            copy(origin, found.toString(kCode), found.toString(kName), found);
        else if (choice == TransferChoice::Create)
            copy(origin, newCode, newName, std::nullopt);
        else
            return choice;
        result.outcome = CustomerOutcome::Transferred;
        return choice;
    }

    QString freeCode() {
        const std::optional<QString> code = db::LowestFreeCustomerCode(destCustomers_);
        if (!code) throw CustomerFailure{c_.texts.text(TabrixText::NoFreeCode)};
        return *code;
    }

    QString freeName(const QString& name) {
        for (int counter = 0;; ++counter) {
            const std::optional<QString> variant = NameVariant(name, counter);
            if (!variant) throw CustomerFailure{c_.texts.text(TabrixText::NoFreeCode)};
            if (!destinationWhere(kName, *variant)) return *variant;
        }
    }

    // Copies one customer; `replaced` is the destination row it overwrites.
    void copy(const db::Record& origin, const QString& code, const QString& name,
              const std::optional<db::Record>& replaced) {
        const TransferOptions& options = c_.options;
        if (!options.programmingData && !options.eventLog) return;
        const int model = origin.toInt(kModel);
        const int originSerial = origin.toInt(kSerial);
        if (!options.programmingData) {
            appendEventsOnly(origin, code, model);
            return;
        }
        const qint64 oldSerial = replaced ? replaced->toLongLong(kSerial) : -1;
        const qint64 serial = takeSerial();
        QString dialSet;
        for (const db::StructureTable& table : structure_) {
            if (!TableServesModel(table.path, model)) continue;
            if (RoleOfTable(table.fileName, options) != TableRole::Configuration) continue;
            copyConfiguration(table, originSerial, serial, code, model, dialSet);
        }
        Exec(destCustomers_, QStringLiteral("SAVEPOINT customer"));
        try {
            for (const db::StructureTable& table : structure_) {
                if (!TableServesModel(table.path, model)) continue;
                const TableRole role = RoleOfTable(table.fileName, options);
                if (role == TableRole::Log)
                    copyLog(table, model, originSerial, oldSerial, serial);
                else if (role == TableRole::TestLog)
                    copyTestLog(table, origin.toString(kCode), code);
            }
            db::Record row;
            for (const auto& [field, value] : origin.fields())
                if (customersShape_.has(field) && field.compare(kSerial, Qt::CaseInsensitive) != 0)
                    row.set(customersShape_.field(field), value);
            row.set(kSerial, serial);
            row.set(kCode, code);
            row.set(kName, name);
            destCustomers_.insert(row);
            if (oldSerial >= 0) destCustomers_.removeWhere(kSerial, oldSerial);
            Exec(destCustomers_, QStringLiteral("RELEASE customer"));
        } catch (...) {
            Exec(destCustomers_, QStringLiteral("ROLLBACK TO customer"));
            Exec(destCustomers_, QStringLiteral("RELEASE customer"));
            throw;
        }
        if (!dialSet.isEmpty()) copyDialParameterSet(dialSet);
    }

    // A table the origin has rows in must exist in the destination.
    [[noreturn]] void missingTable(const db::StructureTable& table) {
        throw CustomerFailure{c_.texts.text(TabrixText::MissingTable) + QLatin1Char(' ') +
                              (TrimSpaces(table.path).isEmpty()
                                   ? table.fileName
                                   : JoinPath(TrimSpaces(table.path), table.fileName))};
    }

    void copyConfiguration(const db::StructureTable& table, int originSerial, qint64 serial,
                           const QString& code, int model, QString& dialSet) {
        db::Table* from = originTable(table);
        if (!from || !originHas(*from, kSerial)) return;
        const std::vector<db::Record> rows = from->rowsWhere(kSerial, originSerial);
        if (rows.empty()) return;
        db::Table* to = destTable(table);
        if (!to) missingTable(table);
        const TableShape& shape = shapeOf(*to);
        const bool agenda =
            table.fileName.compare(QLatin1String("AGENDA.DB"), Qt::CaseInsensitive) == 0 &&
            model >= 3 && model <= 5;
        const bool telephone =
            table.fileName.compare(QLatin1String("GLTEL_QU.DB"), Qt::CaseInsensitive) == 0;
        if (dialSet.isEmpty() && telephone)
            dialSet = rows.front().toString(QStringLiteral("DesParam")).toUpper();
        if (dialSet.isEmpty() && agenda)
            dialSet = rows.front().toString(QStringLiteral("DesParTelef")).toUpper();
        dialSet = TrimSpaces(dialSet);
        writing(*to);
        for (const db::Record& row : rows) {
            db::Record out;
            for (const auto& [field, value] : row.fields()) {
                if (!shape.has(field) ||
                    field.compare(shape.autoIncrement, Qt::CaseInsensitive) == 0)
                    continue;
                QVariant written = value;
                if (field.compare(kSerial, Qt::CaseInsensitive) == 0 ||
                    field.compare(QLatin1String("SerialLogger"), Qt::CaseInsensitive) == 0)
                    written = serial;
                else if (field.compare(kCode, Qt::CaseInsensitive) == 0) {
                    if (!KeepsOwnCustomerCode(table.fileName, model,
                                              row.toInt(QStringLiteral("Tipo"))))
                        written = code;
                } else if (field.compare(QLatin1String("AssCodice"), Qt::CaseInsensitive) == 0)
                    written = code;
                out.set(shape.field(field), written);
            }
            InsertInto(*to, shape, out);
        }
    }

    bool originHas(const db::Table& table, const QString& field) {
        auto found = originFields_.find(table.filePath());
        if (found == originFields_.end())
            found = originFields_.emplace(table.filePath(), table.fieldNames()).first;
        return found->second.contains(field, Qt::CaseInsensitive);
    }

    const TableShape& shapeOf(db::Table& table) {
        auto found = shapes_.find(table.filePath());
        if (found == shapes_.end())
            found =
                shapes_
                    .emplace(table.filePath(), ReadTableShape(table.connection(),
                                                              QStringLiteral("main"), table.name()))
                    .first;
        return found->second;
    }

    QVariant newestEvent(const TableShape& log, const ModelLog& definition, qint64 serial) {
        QVariant newest;
        destCustomers_.select(
            QStringLiteral("SELECT MAX(%1) FROM %2 WHERE %3 = ?")
                .arg(db::QuoteIdentifier(definition.dateColumn), log.qualifiedName(),
                     db::QuoteIdentifier(definition.keyColumn)),
            {serial}, [&](const QSqlQuery& row) {
                newest = row.value(0);
                return false;
            });
        return newest;
    }

    qint64 highestEventNumber(const TableShape& log, const ModelLog& definition, qint64 serial) {
        qint64 highest = 0;
        destCustomers_.select(
            QStringLiteral("SELECT MAX(NumEv) FROM %1 WHERE %2 = ?")
                .arg(log.qualifiedName(), db::QuoteIdentifier(definition.keyColumn)),
            {serial}, [&](const QSqlQuery& row) {
                highest = row.value(0).toLongLong();
                return false;
            });
        return highest;
    }

    // Moves the replaced customer's log to the new serial and adds the
    // origin's events newer than the newest one there.
    void copyLog(const db::StructureTable& table, int model, int originSerial, qint64 oldSerial,
                 qint64 serial) {
        const std::optional<ModelLog> definition = ModelLogOf(model);
        if (!definition || definition->table.compare(table.fileName, Qt::CaseInsensitive) != 0) {
            db::Table* from = originTable(table);
            if (from && !definition)
                throw CustomerFailure{QStringLiteral("Error transferring : ") + table.fileName};
            return;
        }
        const TableShape* log = attachedLog(table);
        if (oldSerial >= 0 && oldSerial != serial && log)
            Exec(destCustomers_,
                 QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?")
                     .arg(log->qualifiedName(), db::QuoteIdentifier(definition->keyColumn)),
                 {serial, oldSerial});
        if (!c_.options.eventLog) return;
        appendEvents(table, *definition, originSerial, serial);
    }

    void appendEvents(const db::StructureTable& table, const ModelLog& definition, int originSerial,
                      qint64 serial) {
        db::Table* from = originTable(table);
        if (!from) return;
        const TableShape* log = attachedLog(table);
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
        if (!log) missingTable(table);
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
            InsertInto(destCustomers_, *log, out);
        }
    }

    // Event log only: the customer must exist in the destination by code.
    void appendEventsOnly(const db::Record& origin, const QString& code, int model) {
        const std::optional<ModelLog> definition = ModelLogOf(model);
        if (!definition) return;
        const std::optional<db::Record> target = destinationWhere(kCode, code);
        const QString name = origin.toString(kName);
        if (!target) {
            flush();
            ShowMessageBox(c_.dialogs,
                           name + QLatin1Char('\r') + c_.texts.text(TabrixText::NotInDestination),
                           MessageKind::Warning);
            beginBatch();
            throw CustomerFailure{c_.texts.text(TabrixText::NotInDestination)};
        }
        if (target->toString(kName) != name) {
            flush();
            const DialogAnswer answer =
                ShowMessageBox(c_.dialogs,
                               name + QStringLiteral(" <> \r") + target->toString(kName) +
                                   QLatin1Char('\r') + c_.texts.text(TabrixText::OtherNameConfirm),
                               MessageKind::Confirmation, MessageButtons::YesNo);
            beginBatch();
            if (answer != DialogAnswer::Yes)
                throw CustomerFailure{c_.texts.text(TabrixText::OtherNameConfirm)};
        }
        const QString folder = ProductFolderOfModel(model);
        for (const db::StructureTable& table : structure_)
            if (TrimSpaces(table.path).compare(folder, Qt::CaseInsensitive) == 0 &&
                table.fileName.compare(definition->table, Qt::CaseInsensitive) == 0) {
                Exec(destCustomers_, QStringLiteral("SAVEPOINT customer"));
                try {
                    appendEvents(table, *definition, origin.toInt(kSerial),
                                 target->toLongLong(kSerial));
                } catch (...) {
                    Exec(destCustomers_, QStringLiteral("ROLLBACK TO customer"));
                    Exec(destCustomers_, QStringLiteral("RELEASE customer"));
                    throw;
                }
                Exec(destCustomers_, QStringLiteral("RELEASE customer"));
            }
    }

    // LOG_TEST.DB: rows of the origin's code, written under the
    // destination's; rows already there are not written twice.
    void copyTestLog(const db::StructureTable& table, const QString& originCode,
                     const QString& code) {
        db::Table* from = originTable(table);
        if (!from || !originHas(*from, kCode)) return;
        const std::vector<db::Record> rows = from->rowsWhere(kCode, originCode);
        if (rows.empty()) return;
        const TableShape* log = attachedLog(table);
        if (!log) missingTable(table);
        for (const db::Record& row : rows) {
            db::Record out;
            for (const auto& [field, value] : row.fields())
                if (log->has(field) && field.compare(log->autoIncrement, Qt::CaseInsensitive) != 0)
                    out.set(log->field(field), field.compare(kCode, Qt::CaseInsensitive) == 0
                                                   ? QVariant(code)
                                                   : value);
            QStringList tests;
            QVariantList params;
            for (const auto& [field, value] : out.fields()) {
                tests.append(db::QuoteIdentifier(field) + QStringLiteral(" IS ?"));
                params.append(value);
            }
            bool present = false;
            destCustomers_.select(
                QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1")
                    .arg(log->qualifiedName(), tests.join(QStringLiteral(" AND "))),
                params, [&](const QSqlQuery&) {
                    present = true;
                    return false;
                });
            if (!present) InsertInto(destCustomers_, *log, out);
        }
    }

    // ---- once per run ---------------------------------------------------

    // The set and its tone windows go together; a set the destination
    // already has is left as it is.
    void copyDialParameterSet(const QString& setName) {
        const QString quessa = QStringLiteral("QUESSA");
        const QString originFolder = TableFolder(c_.folders.origin, quessa);
        const QString destFolder = TableFolder(c_.folders.destination, quessa);
        for (const QString& file : {QStringLiteral("AVTEL.DB"), QStringLiteral("RICTONI.DB")})
            if (!db::TableExists(originFolder, file) || !db::TableExists(destFolder, file)) return;
        db::Table destSets = db::Table::open(destFolder, QStringLiteral("AVTEL.DB"));
        if (destSets.seek(QStringLiteral("DesParam"), setName)) return;
        const db::Table originSets = db::Table::open(originFolder, QStringLiteral("AVTEL.DB"));
        const std::optional<db::Record> set = originSets.seek(QStringLiteral("DesParam"), setName);
        if (!set) return;
        const db::Table originTones = db::Table::open(originFolder, QStringLiteral("RICTONI.DB"));
        db::Table destTones = db::Table::open(destFolder, QStringLiteral("RICTONI.DB"));
        const TableShape setShape =
            ReadTableShape(destSets.connection(), QStringLiteral("main"), destSets.name());
        db::Record setRow;
        for (const auto& [field, value] : set->fields())
            if (setShape.has(field) &&
                field.compare(setShape.autoIncrement, Qt::CaseInsensitive) != 0)
                setRow.set(setShape.field(field), value);
        std::vector<db::Record> tones;
        for (db::Record tone : originTones.rowsWhere(QStringLiteral("CodParam"),
                                                     set->value(QStringLiteral("CodParam")),
                                                     {QStringLiteral("Progres")}))
            tones.push_back(tone);
        db::WriteDialParameterSet(destSets, destTones, setRow, tones);
    }

    // COMUNE.DB is not a customer table (its SerialCli is the code's
    // length): it is replaced by the origin's in one transaction.
    void replaceAccessCodeTable() {
        const QString file = QStringLiteral("COMUNE.DB");
        if (!db::TableExists(c_.folders.origin, file) ||
            !db::TableExists(c_.folders.destination, file))
            return;
        const db::Table from = db::Table::open(c_.folders.origin, file);
        db::Table to = db::Table::open(c_.folders.destination, file);
        const TableShape shape = ReadTableShape(to.connection(), QStringLiteral("main"), to.name());
        db::Transaction write(to);
        Exec(to, QStringLiteral("DELETE FROM %1").arg(to.quotedName()));
        from.walk({}, [&](const db::Record& row) {
            db::Record out;
            for (const auto& [field, value] : row.fields())
                if (shape.has(field)) out.set(shape.field(field), value);
            to.insert(out);
            return true;
        });
        write.commit();
    }

    const TransferContext& c_;
    std::vector<db::StructureTable> structure_;
    db::Table originCustomers_;
    db::Table destCustomers_;
    TableShape customersShape_;
    std::map<QString, TableShape> attached_;
    std::map<QString, TableShape> shapes_;
    std::map<QString, std::unique_ptr<db::Table>> originTables_;
    std::map<QString, std::unique_ptr<db::Table>> destTables_;
    std::map<QString, std::unique_ptr<db::Transaction>> destWrites_;
    std::unique_ptr<db::Transaction> commitWrite_;
    std::map<QString, QStringList> originFields_;
    // Prepared statements go before the connections they were made on.
    std::map<QString, QSqlQuery> inserts_;
    std::deque<qint64> reserved_;
    std::vector<CustomerResult*> batch_;
    int remaining_ = 0;
};

CustomerTransfer::CustomerTransfer(TransferContext context) : context_(std::move(context)) {}
CustomerTransfer::~CustomerTransfer() = default;

TransferReport CustomerTransfer::run(std::span<const int> originSerials,
                                     const std::function<void(int)>& beforeEach) {
    try {
        Run run(context_);
        return run.transfer(originSerials, beforeEach);
    } catch (const db::DatabaseError& error) {
        TransferReport report;
        for (const int serial : originSerials) report.customers.push_back({serial, {}, {}, {}, {}});
        report.runFailure = error.text();
        return report;
    }
}

}  // namespace talvo::tabrix
