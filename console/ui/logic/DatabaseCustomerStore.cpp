#include "console/ui/logic/DatabaseCustomerStore.h"

#include "common/db/DatabaseError.h"
#include "common/db/Table.h"
#include "common/helpers/MessageBox.h"

namespace talvo::console {

DatabaseCustomerStore::DatabaseCustomerStore(const QString& dataPath, Dialogs& dialogs,
                                             config::TextLookup text, const ModelNameTable& models,
                                             const Clock& clock)
    : dataPath_(dataPath),
      dialogs_(dialogs),
      db_(dataPath, dialogs, std::move(text), models, clock) {}

std::vector<CustomerRow> DatabaseCustomerStore::listCustomers(CustomerOrder order) {
    db_.ListCustomers(order == CustomerOrder::Codicecliente ? QStringLiteral("Codicecliente")
                                                            : QStringLiteral("Nome"),
                      list_);
    std::vector<CustomerRow> rows;
    rows.reserve(list_.items.size());
    for (std::size_t i = 0; i < list_.items.size(); ++i)
        rows.push_back({list_.serials[i], list_.items[i].nome, list_.items[i].codiceCliente});
    return rows;
}

QString DatabaseCustomerStore::nextFreeCustomerCode() { return db_.NextFreeCustomerCode(); }

bool DatabaseCustomerStore::loadCustomer(int serialCli, config::Tag_Cliente& cliente,
                                         config::Tag_GlobalBuffer& image) {
    return db_.LoadCustomer(serialCli, cliente, image);
}

bool DatabaseCustomerStore::saveCustomer(const QString& note, config::Tag_Cliente& cliente,
                                         const config::Tag_GlobalBuffer& image) {
    return db_.SaveCustomer(note, cliente, image) == customerdb::SaveStatus::Saved;
}

bool DatabaseCustomerStore::deleteCustomer(int serialCli) { return db_.DeleteCustomer(serialCli); }

QString DatabaseCustomerStore::readNote(int serialCli) {
    try {
        const db::Table customers = db::Table::open(dataPath_, QStringLiteral("Clienti.DB"));
        const std::optional<db::Record> row =
            customers.seek(QStringLiteral("SerialCli"), serialCli);
        return row ? row->toString(QStringLiteral("Note")) : QString();
    } catch (const db::DatabaseError& error) {
        ShowMessageBox(dialogs_, error.text(), MessageKind::Warning);
        return {};
    }
}

}  // namespace talvo::console
