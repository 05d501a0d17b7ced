#pragma once

#include "ui/logic/CustomerStore.h"

#include <map>

namespace talvo::test {

// Customers kept in memory, for the rules above the database. Saves can be
// refused to play a store that declined.
class MemoryCustomerStore final : public CustomerStore {
public:
    struct Stored {
        Tag_Cliente cliente;
        Tag_GlobalBuffer image;
        QString note;
    };

    std::vector<CustomerRow> listCustomers(CustomerOrder order) override;
    QString nextFreeCustomerCode() override { return nextCode; }
    bool loadCustomer(int serialCli, Tag_Cliente& cliente, Tag_GlobalBuffer& image) override;
    bool saveCustomer(const QString& note, Tag_Cliente& cliente,
                      const Tag_GlobalBuffer& image) override;
    bool deleteCustomer(int serialCli) override { return stored.erase(serialCli) == 1; }
    QString readNote(int serialCli) override;

    std::map<int, Stored> stored;
    QString nextCode = QStringLiteral("0000");
    bool refuseSaves = false;
    int saves = 0;
    int notesRead = 0;
};

}  // namespace talvo::test
