#include "dbtools/customerdb/CustomerDb.h"

#include "dbtools/engine/DatabaseError.h"
#include "dbtools/engine/SqlIdentifier.h"
#include "dbtools/engine/Table.h"
#include "dbtools/engine/TableFile.h"

#include "common/helpers/MessageBox.h"
#include "common/helpers/TextHelpers.h"

#include <QSqlQuery>

#include <bitset>

namespace talvo::customerdb {
namespace {

const QString kCustomers = QStringLiteral("Clienti.DB");

bool IsConsoleModel(int tipoCentrale) { return tipoCentrale >= 50 && tipoCentrale <= 52; }

}  // namespace

void CustomerDb::ListCustomers(const QString& orderColumn, CustomerList& list) const {
    if (!db::TableExists(dataPath_, QStringLiteral("Clienti.db"))) return;
    list = CustomerList{};
    const QString order =
        orderColumn.compare(QLatin1String("Codicecliente"), Qt::CaseInsensitive) == 0
            ? QStringLiteral("CodiceCliente")
            : QStringLiteral("Nome");
    try {
        const db::Table customers = db::Table::open(dataPath_, kCustomers);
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
    std::bitset<10000> taken;
    try {
        const db::Table customers = db::Table::open(dataPath_, kCustomers);
        customers.select(
            QStringLiteral("SELECT DISTINCT CodiceCliente FROM %1 WHERE length(CodiceCliente) = 4")
                .arg(customers.quotedName()),
            {}, [&](const QSqlQuery& row) {
                const QString code = row.value(0).toString();
                bool numeric = false;
                const int n = code.toInt(&numeric);
                // Only the exact four-digit spelling is the code "n".
                if (numeric && n >= 0 && n < 10000 &&
                    code == PadLeft(QString::number(n), 4, QLatin1Char('0')))
                    taken.set(static_cast<std::size_t>(n));
                return true;
            });
    } catch (const db::DatabaseError& error) {
        showError(error.text());
        return {};
    }
    for (int n = 0; n < 10000; ++n)
        if (!taken.test(static_cast<std::size_t>(n)))
            return PadLeft(QString::number(n), 4, QLatin1Char('0'));
    return QStringLiteral("10000");
}

}  // namespace talvo::customerdb
