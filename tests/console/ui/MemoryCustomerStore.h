#pragma once

#include "console/ui/logic/CustomerStore.h"

#include <functional>
#include <map>

namespace talvo::test {

// Customers kept in memory, for the rules above the database. Saves can be
// refused to play a store that declined.
class MemoryCustomerStore final : public console::CustomerStore {
public:
    struct Stored {
        config::Tag_Cliente cliente;
        config::Tag_GlobalBuffer image;
        QString note;
    };

    std::vector<console::CustomerRow> listCustomers(console::CustomerOrder order) override;
    QString nextFreeCustomerCode() override {
        if (onNextCode) onNextCode();
        return nextCode;
    }
    bool loadCustomer(int serialCli, config::Tag_Cliente& cliente,
                      config::Tag_GlobalBuffer& image) override;
    bool saveCustomer(const QString& note, config::Tag_Cliente& cliente,
                      const config::Tag_GlobalBuffer& image) override;
    bool deleteCustomer(int serialCli) override { return stored.erase(serialCli) == 1; }
    QString readNote(int serialCli) override;

    std::map<int, Stored> stored;
    QString nextCode = QStringLiteral("0000");
    std::function<void()> onNextCode;  // runs as the code is sought
    bool refuseSaves = false;
    int saves = 0;
    int notesRead = 0;
};

}  // namespace talvo::test
