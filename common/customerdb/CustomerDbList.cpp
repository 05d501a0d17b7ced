#include "common/customerdb/CustomerDb.h"

#include "common/db/CustomerCodes.h"
#include "common/db/DatabaseError.h"
#include "common/db/SqlIdentifier.h"
#include "common/db/Table.h"
#include "common/db/TableFile.h"

#include "common/helpers/MessageBox.h"
#include "common/helpers/TextHelpers.h"

#include <QSqlQuery>

namespace talvo::customerdb {
namespace {

bool IsConsoleModel(int tipoCentrale) { return tipoCentrale >= 50 && tipoCentrale <= 52; }

}  // namespace

void CustomerDb::ListCustomers(const QString& orderColumn, CustomerList& list) const {
    if (!db::TableExists(dataPath_, kCustomersTable)) return;
    list = CustomerList{};
    const QString order =
        orderColumn.compare(QLatin1String("Codicecliente"), Qt::CaseInsensitive) == 0
            ? QStringLiteral("CodiceCliente")
            : QStringLiteral("Nome");
    try {
        const db::Table customers = db::Table::open(dataPath_, kCustomersTable);
        customers.select(
            QStringLiteral(
                "SELECT SerialCli, Nome, CodiceCliente, TipoCentrale FROM %1 ORDER BY %2, rowid")
                .arg(customers.quotedName(), db::QuoteIdentifier(order)),
            {}, [&](const QSqlQuery& row) {
                if (!IsConsoleModel(row.value(3).toInt())) return true;
                if (list.count >= CustomerList::kCapacity) {
                    ShowMessageBox(
                        dialogs_, QStringLiteral("Customer counter exceed maximum allowed (32000)"),
                        MessageKind::Warning);
                    return false;
                }
                list.items.push_back({row.value(1).toString(), row.value(2).toString()});
                list.serials[static_cast<std::size_t>(list.count)] = row.value(0).toInt();
                ++list.count;
                return true;
            });
    } catch (const db::DatabaseError& error) {
        showError(error.text());
    }
}

QString CustomerDb::NextFreeCustomerCode() const {
    try {
        const db::Table customers = db::Table::open(dataPath_, kCustomersTable);
        // "0000" reads as no code at all, so the console never offers it (a
        // stored "0000" stays valid). With every code taken it still offers
        // the next number, which the form refuses.
        return db::LowestFreeCustomerCode(customers, 1).value_or(QStringLiteral("10000"));
    } catch (const db::DatabaseError& error) {
        showError(error.text());
        return {};
    }
}

}  // namespace talvo::customerdb
