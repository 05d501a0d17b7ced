#include "console/log/LogLines.h"

#include "console/log/EventText.h"

#include <QRegularExpression>

namespace talvo::console {

QString FourDigitYearDateFormat(const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    static const QRegularExpression years(QStringLiteral("y+"));
    format.replace(years, QStringLiteral("yyyy"));
    return format;
}

std::vector<LogLine> LogLines(std::span<const LoggedEvent> events, TimeShown time,
                              const std::function<QString(int)>& text, const QLocale& locale) {
    const QString dateFormat = FourDigitYearDateFormat(locale);
    const QString timeFormat =
        time == TimeShown::Seconds ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm");
    std::vector<LogLine> lines;
    lines.reserve(events.size());
    int number = 0;
    for (const LoggedEvent& event : events)
        lines.push_back({QString::number(++number), locale.toString(event.when.date(), dateFormat),
                         event.when.time().toString(timeFormat),
                         EventText(event.code, event.argument, text)});
    return lines;
}

std::vector<LogLine> LinesOfDays(std::span<const LoggedEvent> events,
                                 std::span<const LogLine> lines,
                                 const std::optional<DayRange>& days) {
    std::vector<LogLine> kept;
    kept.reserve(lines.size());
    for (std::size_t row = 0; row < lines.size() && row < events.size(); ++row) {
        const QDate day = events[row].when.date();
        if (days && (day < days->from || day > days->to)) continue;
        kept.push_back(lines[row]);
    }
    return kept;
}

}  // namespace talvo::console
