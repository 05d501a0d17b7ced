#include "dbtools/tabrix/logic/CustomerListing.h"

#include "common/db/Table.h"
#include "common/db/TableFile.h"

#include "common/helpers/TextHelpers.h"
#include "common/platform/NativePath.h"

#include <QFileInfo>

#include <algorithm>

namespace talvo::tabrix {

std::vector<int> FilterModels(const QString& dataRoot) {
    std::vector<int> models;
    for (int model = 0; model < kModelSlotCount; ++model) {
        const QString folder = ProductFolderOfModel(model);
        if (!folder.isEmpty() && QFileInfo(NativePath(JoinPath(dataRoot, folder))).isDir())
            models.push_back(model);
    }
    return models;
}

std::vector<ListedCustomer> ListOriginCustomers(const QString& originFolder,
                                                const std::set<int>& shown,
                                                const ModelNameTable& names) {
    std::vector<ListedCustomer> customers;
    const db::Table table = db::Table::open(originFolder, QStringLiteral("Clienti.DB"));
    table.walk({QStringLiteral("Nome")}, [&](const db::Record& row) {
        const int model = row.toInt(QStringLiteral("TipoCentrale"));
        if (model < 0 || model >= kModelSlotCount || !shown.contains(model)) return true;
        customers.push_back({row.toInt(QStringLiteral("SerialCli")), model, ModelName(names, model),
                             row.toString(QStringLiteral("CodiceCliente")),
                             row.toString(QStringLiteral("Nome")),
                             row.toString(QStringLiteral("Comune")),
                             row.toString(QStringLiteral("Telefono")), false});
        return true;
    });
    // Names in index order, which does not tell letter case apart.
    SortCustomers(customers, ListColumn::Name);
    return customers;
}

void SortCustomers(std::vector<ListedCustomer>& customers, ListColumn column) {
    const auto key = [column](const ListedCustomer& customer) -> const QString& {
        switch (column) {
            case ListColumn::Model:
                return customer.modelName;
            case ListColumn::Code:
                return customer.code;
            case ListColumn::Town:
                return customer.town;
            case ListColumn::Telephone:
                return customer.telephone;
            case ListColumn::Name:
                break;
        }
        return customer.name;
    };
    std::stable_sort(customers.begin(), customers.end(),
                     [&](const ListedCustomer& a, const ListedCustomer& b) {
                         return key(a).compare(key(b), Qt::CaseInsensitive) < 0;
                     });
}

void ToggleAll(std::vector<ListedCustomer>& customers) {
    if (customers.empty()) return;
    const bool ticked = !customers.front().ticked;
    for (ListedCustomer& customer : customers) customer.ticked = ticked;
}

}  // namespace talvo::tabrix
