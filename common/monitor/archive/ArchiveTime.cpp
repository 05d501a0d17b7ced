#include "common/monitor/archive/ArchiveTime.h"

#include <algorithm>
#include <cmath>

namespace talvo::monitor {
namespace {

constexpr std::int64_t kMillisecondsPerDay = 86'400'000;
constexpr int kMinutesPerDay = 1440;
// Beyond this the day count no longer fits the calendar: such a time is
// shown as none, and compared as this many days.
constexpr double kLargestDayCount = 1e9;

qint64 JulianDayOfZero() { return QDate(1899, 12, 30).toJulianDay(); }

}  // namespace

double ArchiveTimeOf(const QDateTime& dateTime) {
    const double days = static_cast<double>(dateTime.date().toJulianDay() - JulianDayOfZero());
    return days + static_cast<double>(dateTime.time().msecsSinceStartOfDay()) /
                      static_cast<double>(kMillisecondsPerDay);
}

QDateTime DateTimeOfArchiveTime(double time) {
    if (!std::isfinite(time) || std::fabs(time) > kLargestDayCount) return {};
    const std::int64_t milliseconds = ArchiveMilliseconds(time);
    // Floor division, so that a time before the zero day keeps its time of day.
    std::int64_t days = milliseconds / kMillisecondsPerDay;
    std::int64_t rest = milliseconds % kMillisecondsPerDay;
    if (rest < 0) {
        rest += kMillisecondsPerDay;
        --days;
    }
    return {QDate::fromJulianDay(JulianDayOfZero() + days),
            QTime::fromMSecsSinceStartOfDay(static_cast<int>(rest))};
}

std::int64_t ArchiveMilliseconds(double time) {
    // Clamped, so that any finite time compares without overflow.
    const double days = std::clamp(time, -kLargestDayCount, kLargestDayCount);
    return std::llround(days * static_cast<double>(kMillisecondsPerDay));
}

double PanelEventTime(std::uint16_t days, std::uint16_t minutes) {
    const double timeOfDay =
        minutes < kMinutesPerDay ? static_cast<double>(minutes) / kMinutesPerDay : 0.0;
    return kArchiveTimeOf2000 + days + timeOfDay;
}

QString ViewerTimeText(double time) {
    return DateTimeOfArchiveTime(time).toString(QStringLiteral("hh:mm dd/MM/yyyy"));
}

QString ArchiveTimeText(double time) {
    return DateTimeOfArchiveTime(time).toString(QStringLiteral("dd/MM/yyyy hh.mm"));
}

}  // namespace talvo::monitor
