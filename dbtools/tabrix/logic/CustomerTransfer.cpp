#include "dbtools/tabrix/logic/CustomerTransfer.h"

#include "dbtools/tabrix/logic/TabrixTables.h"

#include "dbtools/tabrix/logic/ConfigurationCopy.h"
#include "dbtools/tabrix/logic/CustomerLogCopy.h"
#include "dbtools/tabrix/logic/OperatorMerge.h"
#include "dbtools/tabrix/logic/SerialReservation.h"
#include "dbtools/tabrix/logic/TableShape.h"
#include "dbtools/tabrix/logic/TabrixTexts.h"
#include "dbtools/tabrix/logic/TransferRules.h"
#include "dbtools/tabrix/logic/TransferTables.h"

#include "common/db/CustomerCodes.h"
#include "common/db/DatabaseError.h"
#include "common/db/SqlIdentifier.h"
#include "common/db/Table.h"

#include "common/helpers/MessageBox.h"

#include <algorithm>
#include <memory>

namespace talvo::tabrix {
namespace {

const QString kModel = QStringLiteral("TipoCentrale");

CustomerSummary Summary(const db::Record& row) {
    return {row.toString(kCustomerCodeColumn), row.toString(kCustomerNameColumn),
            row.toString(QStringLiteral("Comune")),
            row.toString(QStringLiteral("DataUltModifica"))};
}

}  // namespace

// One run: the customers in order, in batches that commit together, with
// the questions to the user between them. The rows are written by the
// serial reservation, the configuration copy and the log copy.
class CustomerTransfer::Run {
public:
    explicit Run(const TransferContext& context)
        : c_(context),
          tables_(context.folders, context.texts),
          customers_(tables_.destCustomers()),
          serials_(customers_),
          configuration_(tables_),
          logs_(tables_, context.options.eventLog) {
        customersShape_ =
            ReadTableShape(customers_.connection(), QStringLiteral("main"), customers_.name());
        logs_.attach();
        sweep();
    }

    ~Run() {
        tables_.dropStatements();
        commitWrite_.reset();
        configuration_.discard();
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
                configuration_.replaceAccessCodeTable();
            const OperatorMergePlan merged =
                MergeOperators(c_.folders.origin, c_.folders.destination);
            report.operatorsAdded = merged.added;
            report.operatorsKept = merged.kept;
        } catch (const db::DatabaseError& error) {
            report.runFailure = error.text();
        }
        return report;
    }

private:
    // ---- batches -------------------------------------------------------

    // Rows that no customer row names: what an interrupted run wrote short
    // of its commit point, and the former rows of replaced customers.
    void sweep() {
        const QString customersFile = customers_.filePath();
        for (const db::StructureTable& table : tables_.structure()) {
            if (!HoldsCustomerRows(table.fileName)) continue;
            if (const TableShape* log = logs_.attached(table)) {
                const QString key = log->has(kCustomerSerialColumn)
                                        ? kCustomerSerialColumn
                                        : QStringLiteral("SerialLogger");
                if (!log->has(key)) continue;
                customers_.execute(QStringLiteral("DELETE FROM %1 WHERE %2 NOT IN "
                                                  "(SELECT SerialCli FROM main.%3)")
                                       .arg(log->qualifiedName(), db::QuoteIdentifier(key),
                                            customers_.quotedName()));
                continue;
            }
            db::Table* dest = tables_.destination(table);
            if (!dest) continue;
            const QString key = dest->hasField(kCustomerSerialColumn)
                                    ? kCustomerSerialColumn
                                    : QStringLiteral("SerialLogger");
            if (!dest->hasField(key)) continue;
            dest->execute(QStringLiteral("ATTACH DATABASE ? AS customers"), {customersFile});
            try {
                dest->execute(QStringLiteral("DELETE FROM %1 WHERE %2 NOT IN "
                                             "(SELECT SerialCli FROM customers.%3)")
                                  .arg(dest->quotedName(), db::QuoteIdentifier(key),
                                       customers_.quotedName()));
            } catch (const db::DatabaseError&) {
                dest->execute(QStringLiteral("DETACH DATABASE customers"));
                throw;
            }
            dest->execute(QStringLiteral("DETACH DATABASE customers"));
        }
    }

    // Opens the batch on Clienti.DB: the serials of the batch are reserved
    // and committed first, so no later run can hand them out again.
    void beginBatch() {
        if (commitWrite_) return;
        if (c_.options.programmingData) serials_.reserve(std::min(c_.batchSize, remaining_));
        commitWrite_ = std::make_unique<db::Transaction>(customers_);
    }

    // Commits the batch: the configuration rows first (invisible until their
    // customer rows commit), then Clienti.DB with the attached logs. A failed
    // commit fails every customer of the batch; what was written is swept.
    void flush() {
        QString failure;
        try {
            configuration_.commit();
            if (commitWrite_) commitWrite_->commit();
        } catch (const db::DatabaseError& error) {
            failure = error.text();
        }
        configuration_.discard();
        commitWrite_.reset();
        serials_.clear();
        if (!failure.isEmpty())
            for (CustomerResult* result : batch_) {
                result->outcome = CustomerOutcome::Failed;
                result->reason = failure;
            }
        batch_.clear();
    }

    // ---- one customer --------------------------------------------------

    std::optional<db::Record> customerWhere(const QString& field, const QVariant& value) {
        return customers_.seek(field, value);
    }

    TransferChoice transferOne(CustomerResult& result) {
        try {
            const std::optional<db::Record> origin =
                tables_.originCustomers().seek(kCustomerSerialColumn, result.originSerial);
            if (!origin) throw CustomerFailure{QStringLiteral("customer not found in the origin")};
            result.code = origin->toString(kCustomerCodeColumn);
            result.name = origin->toString(kCustomerNameColumn);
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
        const QString code = origin.toString(kCustomerCodeColumn);
        const QString name = origin.toString(kCustomerNameColumn);
        const std::optional<db::Record> byName = customerWhere(kCustomerNameColumn, name);
        if (byName && byName->toString(kCustomerCodeColumn) == code) {
            copy(origin, byName->toString(kCustomerCodeColumn),
                 byName->toString(kCustomerNameColumn), byName);
            result.outcome = CustomerOutcome::Transferred;
            return TransferChoice::Keep;
        }
        const std::optional<db::Record> byCode = customerWhere(kCustomerCodeColumn, code);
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
            copy(origin, found.toString(kCustomerCodeColumn), found.toString(kCustomerNameColumn),
                 found);
        else if (choice == TransferChoice::Create)
            copy(origin, newCode, newName, std::nullopt);
        else
            return choice;
        result.outcome = CustomerOutcome::Transferred;
        return choice;
    }

    QString freeCode() {
        const std::optional<QString> code = db::LowestFreeCustomerCode(customers_);
        if (!code) throw CustomerFailure{c_.texts.text(TabrixText::NoFreeCode)};
        return *code;
    }

    QString freeName(const QString& name) {
        for (int counter = 0;; ++counter) {
            const std::optional<QString> variant = NameVariant(name, counter);
            if (!variant) throw CustomerFailure{c_.texts.text(TabrixText::NoFreeCode)};
            if (!customerWhere(kCustomerNameColumn, *variant)) return *variant;
        }
    }

    // Copies one customer; `replaced` is the destination row it overwrites.
    void copy(const db::Record& origin, const QString& code, const QString& name,
              const std::optional<db::Record>& replaced) {
        const TransferOptions& options = c_.options;
        if (!options.programmingData && !options.eventLog) return;
        const int model = origin.toInt(kModel);
        const int originSerial = origin.toInt(kCustomerSerialColumn);
        if (!options.programmingData) {
            appendEventsOnly(origin, code, model);
            return;
        }
        const qint64 oldSerial = replaced ? replaced->toLongLong(kCustomerSerialColumn) : -1;
        const qint64 serial = serials_.take();
        QString dialSet;
        for (const db::StructureTable& table : tables_.structure()) {
            if (!TableServesModel(table.path, model)) continue;
            if (RoleOfTable(table.fileName, options) != TableRole::Configuration) continue;
            configuration_.copy(table, originSerial, serial, code, model, dialSet);
        }
        customers_.execute(QStringLiteral("SAVEPOINT customer"));
        try {
            for (const db::StructureTable& table : tables_.structure()) {
                if (!TableServesModel(table.path, model)) continue;
                const TableRole role = RoleOfTable(table.fileName, options);
                if (role == TableRole::Log)
                    logs_.copyLog(table, model, originSerial, oldSerial, serial);
                else if (role == TableRole::TestLog)
                    logs_.copyTestLog(table, origin.toString(kCustomerCodeColumn), code);
            }
            db::Record row;
            for (const auto& [field, value] : origin.fields())
                if (customersShape_.has(field) &&
                    field.compare(kCustomerSerialColumn, Qt::CaseInsensitive) != 0)
                    row.set(customersShape_.field(field), value);
            row.set(kCustomerSerialColumn, serial);
            row.set(kCustomerCodeColumn, code);
            row.set(kCustomerNameColumn, name);
            customers_.insert(row);
            if (oldSerial >= 0) customers_.removeWhere(kCustomerSerialColumn, oldSerial);
            customers_.execute(QStringLiteral("RELEASE customer"));
        } catch (...) {
            customers_.execute(QStringLiteral("ROLLBACK TO customer"));
            customers_.execute(QStringLiteral("RELEASE customer"));
            throw;
        }
        if (!dialSet.isEmpty()) configuration_.copyDialParameterSet(dialSet);
    }

    // Event log only: the customer must exist in the destination by code.
    void appendEventsOnly(const db::Record& origin, const QString& code, int model) {
        if (!ModelLogOf(model)) return;
        const std::optional<db::Record> target = customerWhere(kCustomerCodeColumn, code);
        const QString name = origin.toString(kCustomerNameColumn);
        if (!target) {
            flush();
            ShowMessageBox(c_.dialogs,
                           name + QLatin1Char('\r') + c_.texts.text(TabrixText::NotInDestination),
                           MessageKind::Warning);
            beginBatch();
            throw CustomerFailure{c_.texts.text(TabrixText::NotInDestination)};
        }
        if (target->toString(kCustomerNameColumn) != name) {
            flush();
            const DialogAnswer answer = ShowMessageBox(
                c_.dialogs,
                name + QStringLiteral(" <> \r") + target->toString(kCustomerNameColumn) +
                    QLatin1Char('\r') + c_.texts.text(TabrixText::OtherNameConfirm),
                MessageKind::Confirmation, MessageButtons::YesNo);
            beginBatch();
            if (answer != DialogAnswer::Yes)
                throw CustomerFailure{c_.texts.text(TabrixText::OtherNameConfirm)};
        }
        logs_.appendEventsOnly(model, origin.toInt(kCustomerSerialColumn),
                               target->toLongLong(kCustomerSerialColumn));
    }

    const TransferContext& c_;
    // First, so they close last: everything below writes through them.
    TransferTables tables_;
    db::Table& customers_;
    SerialReservation serials_;
    ConfigurationCopy configuration_;
    CustomerLogCopy logs_;
    TableShape customersShape_;
    std::unique_ptr<db::Transaction> commitWrite_;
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
