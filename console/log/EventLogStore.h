#pragma once

#include "console/log/LoggedEvent.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace talvo::console {

// The customers' stored events: table Logger.DB in the data folder's Talvo
// subfolder. Every statement binds its values. Every method throws
// db::DatabaseError on failure.
class EventLogStore {
public:
    explicit EventLogStore(QString dataPath);

    // The customer's events by time.
    [[nodiscard]] std::vector<LoggedEvent> load(int serialCli) const;
    // The customer's latest stored moment, none when nothing is stored.
    [[nodiscard]] std::optional<QDateTime> lastStored(int serialCli) const;
    // Appends what is later than the latest stored moment (see
    // EventsToAppend), all or nothing; returns how many were appended.
    int appendNewer(int serialCli, std::span<const LoggedEvent> events);
    // How many of the customer's events lie from `from` 00:00 to `to` 23:59.
    [[nodiscard]] int countDays(int serialCli, QDate from, QDate to) const;
    // Removes the customer's events from `from` 00:00 to `to` 23:59 in one
    // transaction; returns how many.
    int removeDays(int serialCli, QDate from, QDate to);

private:
    QString folder_;
};

}  // namespace talvo::console
