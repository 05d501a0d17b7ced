#pragma once

#include "console/log/LoggedEvent.h"

#include <QLocale>
#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace talvo::console {

// The four cells of a log grid row and of its printed line.
struct LogLine {
    QString number;
    QString date;
    QString time;
    QString event;
};

// A panel read shows minutes; stored events show seconds too.
enum class TimeShown { Minutes, Seconds };

// The locale's short date with a four-digit year, so a date never comes
// back a century off.
[[nodiscard]] QString FourDigitYearDateFormat(const QLocale& locale);

[[nodiscard]] std::vector<LogLine> LogLines(std::span<const LoggedEvent> events, TimeShown time,
                                            const std::function<QString(int)>& text,
                                            const QLocale& locale = QLocale());

// Whole days a printout is limited to.
struct DayRange {
    QDate from;
    QDate to;
};

// The lines of the events whose day lies within `days` (every line when
// none); `lines` are the lines of `events`, row by row.
[[nodiscard]] std::vector<LogLine> LinesOfDays(std::span<const LoggedEvent> events,
                                               std::span<const LogLine> lines,
                                               const std::optional<DayRange>& days);

}  // namespace talvo::console
