#include "dbtools/tabrix/logic/SerialReservation.h"

#include "common/db/DatabaseError.h"

#include <QSqlQuery>

#include <algorithm>

namespace talvo::tabrix {

void SerialReservation::reserve(int count) {
    reserved_.clear();
    db::Transaction reserve(customers_);
    qint64 last = 0;
    bool sequenceRow = false;
    customers_.select(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"),
                      {customers_.name()}, [&](const QSqlQuery& row) {
                          last = row.value(0).toLongLong();
                          sequenceRow = true;
                          return false;
                      });
    customers_.select(QStringLiteral("SELECT MAX(SerialCli) FROM %1").arg(customers_.quotedName()),
                      {}, [&](const QSqlQuery& row) {
                          last = std::max(last, row.value(0).toLongLong());
                          return false;
                      });
    const qint64 end = last + count;
    customers_.execute(
        sequenceRow ? QStringLiteral("UPDATE sqlite_sequence SET seq = ? WHERE name = ?")
                    : QStringLiteral("INSERT INTO sqlite_sequence (seq, name) VALUES (?, ?)"),
        {end, customers_.name()});
    reserve.commit();
    for (qint64 serial = last + 1; serial <= end; ++serial) reserved_.push_back(serial);
}

qint64 SerialReservation::take() {
    if (reserved_.empty()) throw db::DatabaseError(QStringLiteral("no reserved customer serial"));
    const qint64 serial = reserved_.front();
    reserved_.pop_front();
    return serial;
}

}  // namespace talvo::tabrix
