#include "common/monitor/poll/PanelStatus.h"

#include <algorithm>

namespace talvo::monitor {

namespace {

using namespace status_byte;

std::uint8_t at(const PanelStatus& status, int index) {
    return status[static_cast<std::size_t>(index)];
}

// Zone z of a three-byte group is in fault when any of the three groups says so.
std::uint8_t zoneFaults(const PanelStatus& status, int offset) {
    std::uint8_t faults = 0;
    for (int group : kZoneFaultGroups) faults |= at(status, group + offset);
    return faults;
}

}  // namespace

NewEventFlags ComputeNewEventFlags(const PanelStatus& before, const PanelStatus& after) {
    // Bytes 23..25 hold alarms and pre-alarms together, so alarms are taken
    // from 1..3 alone, and never held back by the condition byte: a zone
    // bit there is the alarm. The pre-alarm bit of byte 20 may still hold a
    // pre-alarm back, which hides no alarm.
    const bool isPreAlarm = (at(after, kConditions) & kPreAlarmBit) != 0;
    NewEventFlags flags{};
    for (int i = 0; i < 3; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const std::uint8_t alarmsNow = at(after, kZonesInAlarm + i);
        const std::uint8_t alarmsBefore = at(before, kZonesInAlarm + i);
        const auto preAlarmsNow =
            static_cast<std::uint8_t>(at(after, kAlarmZones + i) & ~alarmsNow);
        const std::uint8_t flashingBefore = at(before, kAlarmZones + i) | alarmsBefore;
        flags[index] = static_cast<std::uint8_t>(alarmsNow & ~alarmsBefore);
        flags[3 + index] =
            isPreAlarm ? static_cast<std::uint8_t>(preAlarmsNow & ~flashingBefore) : 0;
        flags[6 + index] = static_cast<std::uint8_t>(zoneFaults(after, i) & ~zoneFaults(before, i));
    }
    flags[9] = static_cast<std::uint8_t>(at(after, kGeneralFaults) & ~at(before, kGeneralFaults));
    return flags;
}

bool AnyNewEvent(const NewEventFlags& flags) {
    return std::any_of(flags.begin(), flags.end(), [](std::uint8_t byte) { return byte != 0; });
}

bool TreeColourChanged(const PanelStatus& before, const PanelStatus& after) {
    const auto changed = [&](int index, std::uint8_t bit) {
        return ((at(before, index) ^ at(after, index)) & bit) != 0;
    };
    return changed(kConditions, kAlarmBit) || changed(kConditions, kPreAlarmBit) ||
           changed(kFaults, kFaultBit);
}

bool MarkLinkFault(PanelStatus& status) {
    const bool hadFault = (at(status, kFaults) & kFaultBit) != 0;
    status[static_cast<std::size_t>(kFaults)] |= kFaultBit | kLogicUnitFaultBit;
    return !hadFault;
}

}  // namespace talvo::monitor
