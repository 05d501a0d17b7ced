#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>

namespace talvo::monitor {

// Archive times are days since 30 December 1899 with the time of day as
// fraction, without time zone: the panel's local calendar time as it was.
inline constexpr double kArchiveTimeOf2000 = 36526.0;  // 1 January 2000 00:00

[[nodiscard]] double ArchiveTimeOf(const QDateTime& dateTime);
// Invalid for a time that is not finite or out of the calendar's range.
[[nodiscard]] QDateTime DateTimeOfArchiveTime(double time);

// The time rounded to whole milliseconds, so that comparisons do not depend
// on how the fraction was rounded when it was computed (minutes / 1440).
[[nodiscard]] std::int64_t ArchiveMilliseconds(double time);

// The time of a panel event: 1 January 2000 plus `days` plus `minutes`. A
// minutes value that is no time of day (1440 or more) gives the day at
// 00:00, the same in the viewer and in the archive.
[[nodiscard]] double PanelEventTime(std::uint16_t days, std::uint16_t minutes);

// "hh:mm dd/mm/yyyy" (log viewer) and "dd/mm/yyyy hh.mm" (archive window
// and printout).
[[nodiscard]] QString ViewerTimeText(double time);
[[nodiscard]] QString ArchiveTimeText(double time);

}  // namespace talvo::monitor
