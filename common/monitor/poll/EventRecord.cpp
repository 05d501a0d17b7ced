#include "common/monitor/poll/EventRecord.h"

namespace talvo::monitor {

QDateTime EventTime(const EventRecord& record) {
    constexpr int kMinutesPerDay = 24 * 60;
    const QDate day = QDate(2000, 1, 1).addDays(record.days());
    const int minutes = record.minutes() < kMinutesPerDay ? record.minutes() : 0;
    return QDateTime(day, QTime(minutes / 60, minutes % 60));
}

}  // namespace talvo::monitor
