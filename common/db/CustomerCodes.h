#pragma once

#include <QString>

#include <optional>

namespace talvo::db {

class Table;

// Customer codes are four digits with leading zeros, "0000" to "9999".
inline constexpr int kCustomerCodeCount = 10000;

// The lowest four-digit code from `first` on that no row of the customer
// table `customers` holds in CodiceCliente; nullopt when every one is taken.
// Only the exact four-digit spelling counts as the code ("7" does not take
// "0007").
// Throws DatabaseError when the table cannot be read.
[[nodiscard]] std::optional<QString> LowestFreeCustomerCode(const Table& customers, int first = 0);

}  // namespace talvo::db
