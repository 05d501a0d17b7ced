#pragma once

#include "common/config/ConfigRecords.h"
#include "common/config/CustomerHeader.h"

#include <QString>

#include <vector>

namespace talvo::console {

// Order of the customer list: by "Nome" or by "Codicecliente".
enum class CustomerOrder { Nome, Codicecliente };

// The list column a click on column `column` orders by.
[[nodiscard]] constexpr CustomerOrder OrderOfListColumn(int column) {
    return column == 1 ? CustomerOrder::Codicecliente : CustomerOrder::Nome;
}

struct CustomerRow {
    int serialCli = 0;
    QString nome;
    QString codiceCliente;
};

// The customer database as the windows use it. Every operation reports its
// own failures to the user, as the database module does.
class CustomerStore {
public:
    virtual ~CustomerStore() = default;
    [[nodiscard]] virtual std::vector<CustomerRow> listCustomers(CustomerOrder order) = 0;
    [[nodiscard]] virtual QString nextFreeCustomerCode() = 0;
    // Fills header and image (already reset by the caller).
    virtual bool loadCustomer(int serialCli, config::Tag_Cliente& cliente,
                              config::Tag_GlobalBuffer& image) = 0;
    // Stores header, note and image; the header takes the key of a new row.
    virtual bool saveCustomer(const QString& note, config::Tag_Cliente& cliente,
                              const config::Tag_GlobalBuffer& image) = 0;
    virtual bool deleteCustomer(int serialCli) = 0;
    // The stored note; empty when there is none.
    [[nodiscard]] virtual QString readNote(int serialCli) = 0;
};

}  // namespace talvo::console
