#include "common/monitor/AlertEvents.h"

#include <array>

namespace talvo::monitor {

namespace {

// General fault bits 0..7 of status byte 19: mains, warning-device output,
// earth, 24 V supply 1 and 2, battery, NAC outputs 1 and 2.
constexpr std::array<int, 8> kGeneralFaultTexts{3012, 3016, 3014, 3008, 3010, 3006, 3018, 3020};

}  // namespace

std::vector<int> NewEventIndexes(const NewEventFlags& flags) {
    std::vector<int> events;
    for (int b = 0; b < kNewEventBytes; ++b)
        for (int i = 0; i < 8; ++i)
            if ((flags[static_cast<std::size_t>(b)] >> i) & 1) events.push_back(8 * b + i);
    return events;
}

QString AlertEventName(const i18n::LanguageTable& texts, int event) {
    const auto zoneEvent = [&](int text, int zone) {
        return texts.lookupText(text) + QLatin1Char(' ') + QString::number(zone);
    };
    if (event < 0 || event >= kAlertEventCount) return {};
    if (event < kZoneCount) return zoneEvent(alert_text::kZoneAlarm, event + 1);
    if (event < 2 * kZoneCount) return zoneEvent(alert_text::kZonePreAlarm, event - kZoneCount + 1);
    if (event < 3 * kZoneCount)
        return zoneEvent(alert_text::kZoneFault, event - 2 * kZoneCount + 1);
    return texts.lookupText(kGeneralFaultTexts[static_cast<std::size_t>(event - 3 * kZoneCount)]);
}

}  // namespace talvo::monitor
