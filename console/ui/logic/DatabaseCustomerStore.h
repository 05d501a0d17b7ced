#pragma once

#include "common/customerdb/CustomerDb.h"
#include "common/platform/Dialogs.h"
#include "console/ui/logic/CustomerStore.h"

namespace talvo::console {

// The customer database of the data folder, as the windows use it.
class DatabaseCustomerStore final : public CustomerStore {
public:
    DatabaseCustomerStore(const QString& dataPath, Dialogs& dialogs, config::TextLookup text,
                          const ModelNameTable& models, const Clock& clock);

    [[nodiscard]] std::vector<CustomerRow> listCustomers(CustomerOrder order) override;
    [[nodiscard]] QString nextFreeCustomerCode() override;
    bool loadCustomer(int serialCli, config::Tag_Cliente& cliente,
                      config::Tag_GlobalBuffer& image) override;
    bool saveCustomer(const QString& note, config::Tag_Cliente& cliente,
                      const config::Tag_GlobalBuffer& image) override;
    bool deleteCustomer(int serialCli) override;
    [[nodiscard]] QString readNote(int serialCli) override;

    [[nodiscard]] customerdb::CustomerDb& database() { return db_; }

private:
    QString dataPath_;
    Dialogs& dialogs_;
    customerdb::CustomerDb db_;
    customerdb::CustomerList list_;  // kept: a missing customer table leaves it as it was
};

}  // namespace talvo::console
