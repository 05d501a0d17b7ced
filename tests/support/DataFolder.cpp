#include "tests/support/DataFolder.h"

#include "common/db/Restructure.h"
#include "common/db/ShippedStructure.h"
#include "common/db/Table.h"
#include "common/platform/ResourceDir.h"

#include <QDir>
#include <QFile>

namespace talvo::test {

CustomerRowValues NumberedCustomer(int i) {
    const QString number = QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
    return {QStringLiteral("Customer ") + number, number, 50 + i % 3};
}

void AddCustomerRows(const QString& dataPath, int count,
                     const std::function<CustomerRowValues(int)>& row) {
    db::Table table = db::Table::open(dataPath, QStringLiteral("Clienti"));
    db::Transaction bulk(table);
    for (int i = 0; i < count; ++i) {
        const CustomerRowValues values = row(i);
        table.insert({{QStringLiteral("Nome"), values.nome},
                      {QStringLiteral("CodiceCliente"), values.codiceCliente},
                      {QStringLiteral("TipoCentrale"), values.tipoCentrale}});
    }
    bulk.commit();
}

QString MakeCurrentDataFolder(const QString& dataPath, Dialogs& dialogs, int customers,
                              const std::function<CustomerRowValues(int)>& row) {
    db::InstallShippedStructure(dataPath, ResourceDir());
    const db::RestructureResult made = db::RestructureDatabase(dataPath, dataPath, false, nullptr,
                                                               false, {dialogs, nullptr, false});
    if (!made.completed) return made.failure;
    if (customers > 0) AddCustomerRows(dataPath, customers, row);
    // The updater's mark that the structure is current; its content is not read.
    QFile marker(QDir(dataPath).filePath(QStringLiteral("altflag.540")));
    if (!marker.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write %1").arg(marker.fileName());
    return {};
}

}  // namespace talvo::test
