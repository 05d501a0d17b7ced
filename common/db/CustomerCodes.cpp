#include "common/db/CustomerCodes.h"

#include "common/db/Table.h"

#include "common/helpers/TextHelpers.h"

#include <QSqlQuery>

#include <algorithm>
#include <bitset>

namespace talvo::db {

std::optional<QString> LowestFreeCustomerCode(const Table& customers, int first) {
    std::bitset<kCustomerCodeCount> taken;
    customers.select(
        QStringLiteral("SELECT DISTINCT CodiceCliente FROM %1 WHERE length(CodiceCliente) = 4")
            .arg(customers.quotedName()),
        {}, [&](const QSqlQuery& row) {
            const QString code = row.value(0).toString();
            bool numeric = false;
            const int n = code.toInt(&numeric);
            if (numeric && n >= 0 && n < kCustomerCodeCount &&
                code == PadLeft(QString::number(n), 4, QLatin1Char('0')))
                taken.set(static_cast<std::size_t>(n));
            return true;
        });
    for (int n = std::max(first, 0); n < kCustomerCodeCount; ++n)
        if (!taken.test(static_cast<std::size_t>(n)))
            return PadLeft(QString::number(n), 4, QLatin1Char('0'));
    return std::nullopt;
}

}  // namespace talvo::db
