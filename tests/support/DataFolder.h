#pragma once

#include "common/platform/Dialogs.h"

#include <QString>

#include <functional>

namespace talvo::test {

// One customer row as another program would insert it.
struct CustomerRowValues {
    QString nome;
    QString codiceCliente;
    int tipoCentrale = 0;
};

// Customer `i`: "Customer 0007", code "0007", the console's three panel
// types in turn.
[[nodiscard]] CustomerRowValues NumberedCustomer(int i);

// Inserts `count` customer rows made by `row` into the data folder's
// customer table, in one transaction.
void AddCustomerRows(const QString& dataPath, int count,
                     const std::function<CustomerRowValues(int)>& row = NumberedCustomer);

// Makes `dataPath` a data folder of the current structure from the shipped
// description, as talvo-migrator leaves it (with its mark altflag.540),
// holding `customers` customer rows made by `row`. Returns what went
// wrong, or an empty text.
[[nodiscard]] QString MakeCurrentDataFolder(
    const QString& dataPath, Dialogs& dialogs, int customers = 0,
    const std::function<CustomerRowValues(int)>& row = NumberedCustomer);

}  // namespace talvo::test
