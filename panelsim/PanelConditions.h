#pragma once

#include <QDateTime>

#include <array>
#include <cstdint>
#include <span>

namespace talvo::panelsim {

struct PanelState;

// What an operator or a script can raise on a panel and clear again.
enum class Condition {
    Alarm,         // zone 1-24
    PreAlarm,      // zone 1-24
    ZoneFault,     // zone 1-24
    GeneralFault,  // bit 0-7 of the general fault byte
};

// Event codes the simulated panel writes into its ring: those whose names
// the console and the monitor show (their language files), so a simulated
// history reads as it would from a panel. The argument is the zone counted
// from 0, or 0 for a reset and for a general fault.
namespace event_code {
inline constexpr std::uint8_t kAlarm = 0;
inline constexpr std::uint8_t kZoneFault = 1;
inline constexpr std::uint8_t kZoneFaultRestored = 2;
inline constexpr std::uint8_t kReset = 28;
inline constexpr std::uint8_t kZoneRestored = 56;  // an alarm or a pre-alarm ended
inline constexpr std::uint8_t kPreAlarm = 57;
// A general fault's own pair of codes (raised, then raised + 1 cleared), by
// its bit: mains, warning-device output, earth, 24 V supply 1, 24 V supply 2,
// battery, NAC output 1, NAC output 2.
inline constexpr std::array<std::uint8_t, 8> kGeneralFaultRaised{12, 16, 14, 8, 10, 6, 18, 20};
}  // namespace event_code

inline constexpr int kStatusZones = 24;
inline constexpr int kStatusBlockBytes = 44;  // addresses 0x0000-0x002B

// The live state of the panel as its status block reports it. Zone sets
// hold zone z in bit z - 1.
struct PanelConditions {
    std::uint32_t alarmZones = 0;
    std::uint32_t preAlarmZones = 0;  // never a zone that is in alarm
    std::uint32_t faultZones = 0;
    std::uint32_t rememberedFaultZones = 0;  // kept until a reset
    std::uint32_t disabledZones = 0;
    std::uint32_t testZones = 0;
    std::uint8_t generalFaults = 0;
    std::uint8_t rememberedGeneralFaults = 0;
    bool silenced = false;
    bool acknowledged = false;
    bool nightMode = false;
    bool sounderDisabled = false;  // warning-device output
    bool nacDisabled = false;
    bool evacuating = false;

    [[nodiscard]] static bool ValidIndex(Condition condition, int index);
};

// Raises or clears a condition; a change logs its event in the ring at the
// panel's time. False when nothing changed (nothing is logged then).
bool SetCondition(PanelState& state, Condition condition, int index, bool raised,
                  const QDateTime& panelTime);

// The panel keys of a command, as the monitor sends them: bytes 0-2 zone
// keys (disable), 3-5 zone keys with the test toggle, byte 6 the panel keys.
void PressKeys(PanelState& state, std::span<const std::uint8_t, 7> keys,
               const QDateTime& panelTime);
void StartEvacuation(PanelState& state, const QDateTime& panelTime);

// Bytes 0x0000-0x002B of the RS-485 line: the control byte, the zone and
// general bits, the panel's date and time (bytes 39-42).
[[nodiscard]] std::array<std::uint8_t, kStatusBlockBytes> StatusBlock(
    const PanelConditions& conditions, std::uint8_t controlByte, const QDateTime& panelTime);

}  // namespace talvo::panelsim
