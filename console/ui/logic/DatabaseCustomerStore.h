#pragma once

#include "CustomerDb.h"
#include "platform/Dialogs.h"
#include "ui/logic/CustomerStore.h"

namespace talvo {

// The customer database of the data folder, as the windows use it.
class DatabaseCustomerStore final : public CustomerStore {
public:
    DatabaseCustomerStore(const QString& dataPath, Dialogs& dialogs, TextLookup text,
                          const ModelNameTable& models, const Clock& clock);

    [[nodiscard]] std::vector<CustomerRow> listCustomers(CustomerOrder order) override;
    [[nodiscard]] QString nextFreeCustomerCode() override;
    bool loadCustomer(int serialCli, Tag_Cliente& cliente, Tag_GlobalBuffer& image) override;
    bool saveCustomer(const QString& note, Tag_Cliente& cliente,
                      const Tag_GlobalBuffer& image) override;
    bool deleteCustomer(int serialCli) override;
    [[nodiscard]] QString readNote(int serialCli) override;

    [[nodiscard]] CustomerDb& database() { return db_; }

private:
    QString dataPath_;
    Dialogs& dialogs_;
    CustomerDb db_;
    CustomerList list_;  // kept: a missing customer table leaves it as it was
};

}  // namespace talvo
