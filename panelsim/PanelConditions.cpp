#include "panelsim/PanelConditions.h"

#include "panelsim/ConfigPortPersonality.h"
#include "panelsim/PanelState.h"

namespace talvo::panelsim {

namespace {

constexpr std::uint32_t zoneBit(int zone) { return 1u << (zone - 1); }

void logEvent(PanelState& state, std::uint8_t code, int argument, const QDateTime& panelTime) {
    const auto clock = ConfigPortPersonality::EncodeClock(panelTime);
    state.appendEvent({static_cast<std::uint16_t>((clock[2] << 8) | clock[3]),
                       static_cast<std::uint16_t>((clock[0] << 8) | clock[1]), code,
                       static_cast<std::uint8_t>(argument)});
}

// Sets or clears `bit` in `set`; true when that changed it.
template <typename T>
bool change(T& set, T bit, bool on) {
    const T before = set;
    set = on ? static_cast<T>(set | bit) : static_cast<T>(set & ~bit);
    return set != before;
}

void putZones(std::span<std::uint8_t> bytes, std::uint32_t zones) {
    for (std::size_t i = 0; i < 3; ++i) bytes[i] = static_cast<std::uint8_t>(zones >> (8 * i));
}

}  // namespace

bool PanelConditions::ValidIndex(Condition condition, int index) {
    if (condition == Condition::GeneralFault) return index >= 0 && index <= 7;
    return index >= 1 && index <= kStatusZones;
}

bool SetCondition(PanelState& state, Condition condition, int index, bool raised,
                  const QDateTime& panelTime) {
    if (!PanelConditions::ValidIndex(condition, index)) return false;
    PanelConditions& c = state.conditions;
    switch (condition) {
        case Condition::Alarm:
            if (!change(c.alarmZones, zoneBit(index), raised)) return false;
            // An alarm supersedes the zone's pre-alarm.
            if (raised) c.preAlarmZones &= ~zoneBit(index);
            logEvent(state, raised ? event_code::kAlarm : event_code::kZoneRestored, index - 1,
                     panelTime);
            return true;
        case Condition::PreAlarm:
            if (raised && (c.alarmZones & zoneBit(index)) != 0) return false;
            if (!change(c.preAlarmZones, zoneBit(index), raised)) return false;
            logEvent(state, raised ? event_code::kPreAlarm : event_code::kZoneRestored, index - 1,
                     panelTime);
            return true;
        case Condition::ZoneFault:
            if (!change(c.faultZones, zoneBit(index), raised)) return false;
            if (raised) c.rememberedFaultZones |= zoneBit(index);
            logEvent(state, raised ? event_code::kZoneFault : event_code::kZoneFaultRestored,
                     index - 1, panelTime);
            return true;
        case Condition::GeneralFault: {
            const auto bit = static_cast<std::uint8_t>(1u << index);
            if (!change(c.generalFaults, bit, raised)) return false;
            if (raised) c.rememberedGeneralFaults |= bit;
            const std::uint8_t code =
                event_code::kGeneralFaultRaised[static_cast<std::size_t>(index)];
            logEvent(state, raised ? code : static_cast<std::uint8_t>(code + 1), 0, panelTime);
            return true;
        }
    }
    return false;
}

void PressKeys(PanelState& state, std::span<const std::uint8_t, 7> keys,
               const QDateTime& panelTime) {
    PanelConditions& c = state.conditions;
    const auto zones = [&](std::size_t first) {
        return static_cast<std::uint32_t>(keys[first] | (keys[first + 1] << 8) |
                                          (keys[first + 2] << 16));
    };
    c.disabledZones ^= zones(0);
    c.testZones ^= zones(3);
    const std::uint8_t panelKeys = keys[6];
    if (panelKeys & 0x01) {
        c.silenced = true;
        c.evacuating = false;
    }
    if (panelKeys & 0x02) c.acknowledged = true;
    if (panelKeys & 0x08) {
        // A reset ends alarms, pre-alarms, evacuation and the remembered
        // faults; faults still present stay.
        c.alarmZones = c.preAlarmZones = 0;
        c.rememberedFaultZones = c.faultZones;
        c.rememberedGeneralFaults = c.generalFaults;
        c.silenced = c.acknowledged = c.evacuating = false;
        logEvent(state, event_code::kReset, 0, panelTime);
    }
    if (panelKeys & 0x10) c.nightMode = !c.nightMode;
    if (panelKeys & 0x20) c.sounderDisabled = !c.sounderDisabled;
    if (panelKeys & 0x40) c.nacDisabled = !c.nacDisabled;
}

void StartEvacuation(PanelState& state, const QDateTime& /*panelTime*/) {
    PanelConditions& c = state.conditions;
    if (c.evacuating) return;
    c.evacuating = true;
    // The panel's event names hold no evacuation, so the ring gets none.
    c.silenced = false;
}

std::array<std::uint8_t, kStatusBlockBytes> StatusBlock(const PanelConditions& c,
                                                        std::uint8_t controlByte,
                                                        const QDateTime& panelTime) {
    std::array<std::uint8_t, kStatusBlockBytes> block{};
    const std::span<std::uint8_t> bytes(block);
    block[0] = controlByte;
    putZones(bytes.subspan(1, 3), c.alarmZones);
    putZones(bytes.subspan(4, 3), c.faultZones);
    putZones(bytes.subspan(13, 3), c.disabledZones);
    putZones(bytes.subspan(16, 3), c.testZones);
    block[19] = c.generalFaults;
    const bool fault = c.faultZones != 0 || c.generalFaults != 0;
    const bool remembered = c.rememberedFaultZones != 0 || c.rememberedGeneralFaults != 0;
    const bool sounding = (c.alarmZones != 0 || c.evacuating) && !c.silenced && !c.sounderDisabled;
    block[20] = static_cast<std::uint8_t>((c.alarmZones != 0 ? 0x08 : 0) |
                                          (c.preAlarmZones != 0 ? 0x10 : 0) |
                                          (c.nightMode ? 0x20 : 0) | (c.silenced ? 0x40 : 0));
    block[21] = static_cast<std::uint8_t>(
        (sounding ? 0x04 : 0) | ((c.generalFaults & 0x01) == 0 ? 0x08 : 0) |
        (c.sounderDisabled ? 0x40 : 0) | (c.nacDisabled ? 0x80 : 0));
    block[22] = static_cast<std::uint8_t>((c.acknowledged ? 0x01 : 0) | (fault ? 0x04 : 0) |
                                          (remembered ? 0x08 : 0) | (c.testZones != 0 ? 0x40 : 0) |
                                          (c.disabledZones != 0 ? 0x80 : 0));
    putZones(bytes.subspan(23, 3), c.alarmZones | c.preAlarmZones);
    putZones(bytes.subspan(26, 3), c.rememberedFaultZones);
    block[29] = c.rememberedGeneralFaults;
    const auto clock = ConfigPortPersonality::EncodeClock(panelTime);
    std::copy(clock.begin(), clock.end(), block.begin() + 39);
    return block;
}

}  // namespace talvo::panelsim
