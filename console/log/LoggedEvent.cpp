#include "console/log/LoggedEvent.h"

#include "common/panel/Firmware.h"

#include <algorithm>

namespace talvo::console {

namespace {
constexpr int kMinutesPerDay = 24 * 60;
}

QDateTime PanelEventDateTime(std::uint16_t days, std::uint16_t minutes) {
    const QDate day = QDate(2000, 1, 1).addDays(days);
    const int ofDay = minutes >= kMinutesPerDay ? 0 : minutes;
    return QDateTime(day, QTime(ofDay / 60, ofDay % 60));
}

std::vector<LoggedEvent> EventsOfImage(const config::Tag_Eventi& area, const QString& firmware) {
    const auto count = std::min<std::size_t>(
        area.size(), static_cast<std::size_t>(panel::EventSlotCount(firmware)));
    std::vector<LoggedEvent> events;
    events.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const config::Tag_Evento& slot = area[i];
        if (slot.Evento == config::kEmptyEventCode) continue;
        events.push_back({slot.Evento, slot.Dato, PanelEventDateTime(slot.Data, slot.Ora)});
    }
    return events;
}

std::span<const LoggedEvent> EventsToAppend(std::span<const LoggedEvent> events,
                                            const std::optional<QDateTime>& lastStored) {
    if (!lastStored) return events;
    const auto first = std::find_if(events.begin(), events.end(), [&](const LoggedEvent& event) {
        return event.when > *lastStored;
    });
    return events.subspan(static_cast<std::size_t>(first - events.begin()));
}

MomentRange WholeDays(QDate from, QDate to) {
    return {QDateTime(from, QTime(0, 0)), QDateTime(to, QTime(23, 59))};
}

}  // namespace talvo::console
