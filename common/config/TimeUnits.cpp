#include "common/config/TimeUnits.h"

#include <algorithm>
#include <limits>

namespace talvo::config {

namespace {

constexpr int kSecondsPerUnit = 5;
constexpr int kMinutesPerDay = 24 * 60;

QDate PanelEpoch() { return QDate(2000, 1, 1); }

}  // namespace

int ZoneTimeSeconds(std::uint8_t raw) {
    return raw <= kZoneTimeMaxUnits ? raw * kSecondsPerUnit : kZoneTimeMaxUnits * kSecondsPerUnit;
}

std::uint8_t ZoneTimeRaw(int seconds) {
    return static_cast<std::uint8_t>(std::clamp(seconds / kSecondsPerUnit, 0, kZoneTimeMaxUnits));
}

int FiveSecondSeconds(std::uint8_t raw) { return raw * kSecondsPerUnit; }

std::uint8_t FiveSecondRaw(int seconds) {
    const int units =
        std::clamp(seconds / kSecondsPerUnit, 0, int{std::numeric_limits<std::uint8_t>::max()});
    return static_cast<std::uint8_t>(units);
}

QDate PanelDate(std::uint16_t days) { return PanelEpoch().addDays(days); }

std::optional<std::uint16_t> PanelDays(const QDate& date) {
    if (!date.isValid()) {
        return std::nullopt;
    }
    const qint64 days = PanelEpoch().daysTo(date);
    if (days < 0 || days > std::numeric_limits<std::uint16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(days);
}

QTime PanelTime(std::uint16_t minutes) {
    if (minutes >= kMinutesPerDay) {
        return {};
    }
    return QTime(minutes / 60, minutes % 60);
}

std::uint16_t PanelMinutes(const QTime& time) {
    if (!time.isValid()) {
        return 0xFFFF;
    }
    return static_cast<std::uint16_t>(time.hour() * 60 + time.minute());
}

}  // namespace talvo::config
