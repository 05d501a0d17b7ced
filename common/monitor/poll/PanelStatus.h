#pragma once

#include <array>
#include <cstdint>

namespace talvo::monitor {

// A copy of panel memory 0..42 as the last good status reply gave it.
inline constexpr int kStatusBytes = 43;
using PanelStatus = std::array<std::uint8_t, kStatusBytes>;

// Bytes and bits of the status image the poller itself reads or sets.
namespace status_byte {
inline constexpr int kControl = 0;
inline constexpr int kZonesInAlarm = 1;                 // three bytes: zones in alarm only
inline constexpr int kZoneFaultGroups[3] = {4, 7, 10};  // three bytes each
inline constexpr int kGeneralFaults = 19;
inline constexpr int kConditions = 20;  // bit 3 alarm, bit 4 pre-alarm
inline constexpr int kFaults = 22;      // bit 2 fault, bit 5 logic-unit fault
inline constexpr int kAlarmZones = 23;  // three bytes: zones in alarm or pre-alarm (flashing)
inline constexpr std::uint8_t kAlarmBit = 1u << 3;
inline constexpr std::uint8_t kPreAlarmBit = 1u << 4;
inline constexpr std::uint8_t kFaultBit = 1u << 2;
inline constexpr std::uint8_t kLogicUnitFaultBit = 1u << 5;
}  // namespace status_byte

// What came new with a status reply: bit i of byte b is event 8*b + i.
// Bytes 0..2 zones into alarm, 3..5 into pre-alarm, 6..8 into fault, 9 the
// general fault bits of status byte 19.
inline constexpr int kNewEventBytes = 10;
using NewEventFlags = std::array<std::uint8_t, kNewEventBytes>;

// A zone went into alarm when it is in bytes 1..3 now and was not before;
// into pre-alarm when it flashes in bytes 23..25 without being in alarm,
// and flashed not before (neither in pre-alarm nor in alarm).
[[nodiscard]] NewEventFlags ComputeNewEventFlags(const PanelStatus& before,
                                                 const PanelStatus& after);
[[nodiscard]] bool AnyNewEvent(const NewEventFlags& flags);

// Whether the tree's colour of the panel changes: alarm, pre-alarm or fault.
[[nodiscard]] bool TreeColourChanged(const PanelStatus& before, const PanelStatus& after);

// A lost link shows as the fault and logic-unit fault indications. Returns
// whether the tree's colour changed with it.
bool MarkLinkFault(PanelStatus& status);

}  // namespace talvo::monitor
