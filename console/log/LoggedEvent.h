#pragma once

#include "common/config/ConfigRecords.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace talvo::console {

// One event as the log page keeps it per grid row: what the panel told and
// when. Saving compares and stores these values, never the grid's text.
struct LoggedEvent {
    std::uint8_t code = 0;
    std::uint8_t argument = 0;
    QDateTime when;

    friend bool operator==(const LoggedEvent&, const LoggedEvent&) = default;
};

// 1 January 2000 plus `days` and `minutes`. Minutes of 1440 or more are no
// time of day: the event then counts at 00:00 of its day.
[[nodiscard]] QDateTime PanelEventDateTime(std::uint16_t days, std::uint16_t minutes);

// The events of the image's event area, oldest first: the first 1000 area
// from firmware 1.3 on, else the first 50; empty area are skipped.
[[nodiscard]] std::vector<LoggedEvent> EventsOfImage(const config::Tag_Eventi& area,
                                                     const QString& firmware);

// What a save appends: from the first event later than `lastStored` to the
// end (the list is taken to be in time order), everything when nothing is
// stored yet.
[[nodiscard]] std::span<const LoggedEvent> EventsToAppend(
    std::span<const LoggedEvent> events, const std::optional<QDateTime>& lastStored);

// The moments a delete by dates covers: `from` at 00:00 to `to` at 23:59,
// whole minutes as the panel counts them.
struct MomentRange {
    QDateTime from;
    QDateTime to;
};
[[nodiscard]] MomentRange WholeDays(QDate from, QDate to);

}  // namespace talvo::console
