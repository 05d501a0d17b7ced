#include "console/log/EventLogStore.h"

#include "common/db/Table.h"

#include <QSqlQuery>

#include <utility>

namespace talvo::console {

namespace {

const QString kTable = QStringLiteral("Logger.DB");

// Moments are stored as ISO text, which orders as the moments do.
QString StoredMoment(const QDateTime& when) { return when.toString(Qt::ISODate); }
QDateTime MomentOfStored(const QVariant& value) {
    return QDateTime::fromString(value.toString(), Qt::ISODate);
}

std::optional<QDateTime> LatestMoment(const db::Table& table, int serialCli) {
    std::optional<QDateTime> last;
    table.select(
        QStringLiteral("SELECT Max(Data) FROM %1 WHERE SerialCli = ?").arg(table.quotedName()),
        {serialCli}, [&](const QSqlQuery& row) {
            if (!row.value(0).isNull()) last = MomentOfStored(row.value(0));
            return false;
        });
    return last;
}

}  // namespace

EventLogStore::EventLogStore(QString dataPath)
    : folder_(std::move(dataPath) + QStringLiteral("\\Talvo")) {}

std::vector<LoggedEvent> EventLogStore::load(int serialCli) const {
    const db::Table table = db::Table::open(folder_, kTable);
    std::vector<LoggedEvent> events;
    table.select(QStringLiteral("SELECT Evento, Info, Data FROM %1 WHERE SerialCli = ? "
                                "ORDER BY Data")
                     .arg(table.quotedName()),
                 {serialCli}, [&](const QSqlQuery& row) {
                     events.push_back({static_cast<std::uint8_t>(row.value(0).toInt()),
                                       static_cast<std::uint8_t>(row.value(1).toInt()),
                                       MomentOfStored(row.value(2))});
                     return true;
                 });
    return events;
}

std::optional<QDateTime> EventLogStore::lastStored(int serialCli) const {
    return LatestMoment(db::Table::open(folder_, kTable), serialCli);
}

int EventLogStore::appendNewer(int serialCli, std::span<const LoggedEvent> events) {
    db::Table table = db::Table::open(folder_, kTable);
    // The latest moment is read inside the transaction, so two saves of the
    // same customer cannot both append the same events.
    db::Transaction transaction(table);
    const std::span<const LoggedEvent> newer =
        EventsToAppend(events, LatestMoment(table, serialCli));
    const QString insert =
        QStringLiteral("INSERT INTO %1 (SerialCli, Evento, Info, Data) VALUES (?, ?, ?, ?)")
            .arg(table.quotedName());
    for (const LoggedEvent& event : newer)
        table.execute(insert, {serialCli, event.code, event.argument, StoredMoment(event.when)});
    transaction.commit();
    return static_cast<int>(newer.size());
}

int EventLogStore::countDays(int serialCli, QDate from, QDate to) const {
    const db::Table table = db::Table::open(folder_, kTable);
    const MomentRange range = WholeDays(from, to);
    int count = 0;
    table.select(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SerialCli = ? AND Data >= ? AND "
                                "Data <= ?")
                     .arg(table.quotedName()),
                 {serialCli, StoredMoment(range.from), StoredMoment(range.to)},
                 [&](const QSqlQuery& row) {
                     count = row.value(0).toInt();
                     return false;
                 });
    return count;
}

int EventLogStore::removeDays(int serialCli, QDate from, QDate to) {
    db::Table table = db::Table::open(folder_, kTable);
    const MomentRange range = WholeDays(from, to);
    db::Transaction transaction(table);
    const qint64 before = table.count();
    table.execute(QStringLiteral("DELETE FROM %1 WHERE SerialCli = ? AND Data >= ? AND Data <= ?")
                      .arg(table.quotedName()),
                  {serialCli, StoredMoment(range.from), StoredMoment(range.to)});
    const qint64 after = table.count();
    transaction.commit();
    return static_cast<int>(before - after);
}

}  // namespace talvo::console
