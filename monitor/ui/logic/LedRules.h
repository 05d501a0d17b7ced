#pragma once

#include "common/monitor/poll/PanelStatus.h"

#include <cstdint>
#include <span>
#include <vector>

namespace talvo::monitor {

// The colour an LED of the mimic shows in one phase.
enum class LedColour { Grey, Red, Yellow, Green };

// How an LED lights over the eight display phases (250 ms each).
enum class LedPattern {
    Off,
    SteadyRed,
    RedFlashing,
    SteadyYellow,
    YellowFlashing,
    YellowSlow,  // 1 s on, 1 s off
    SteadyGreen,
};

inline constexpr int kBlinkPhases = 8;

[[nodiscard]] LedColour ColourAt(LedPattern pattern, int phase);

// One rule of an LED: when any bit of `mask` is set in status byte `byte`.
struct LedRule {
    int byte = 0;
    std::uint8_t mask = 0;
    LedPattern pattern = LedPattern::Off;
};

// The first matching rule decides; none: off.
[[nodiscard]] LedPattern FirstMatch(const PanelStatus& status, std::span<const LedRule> rules);

// One LED of the front besides the zone rows: its label text, its rules
// and the colour the lamp test gives it.
struct FrontLed {
    int labelText = 0;  // 0: no label of its own (drawn in a group)
    std::vector<LedRule> rules;
    LedColour lampTest = LedColour::Yellow;
};

// Zone n (1..24): the alarm LED and the exclusion/fault LED.
[[nodiscard]] std::vector<LedRule> ZoneAlarmRules(int zone);
[[nodiscard]] std::vector<LedRule> ZoneFaultRules(int zone);

// The general state column (alarm 1 and 2, pre-alarm, test, disabled,
// warning device, mains) and the fault column, in the front's order.
[[nodiscard]] const std::vector<FrontLed>& StateColumnLeds();
[[nodiscard]] const std::vector<FrontLed>& FaultColumnLeds();
// The other indications of the front beside the two columns: silenced,
// night mode, acknowledged, reset, NAC and dialler disable.
[[nodiscard]] const std::vector<FrontLed>& IndicationLeds();
// Extinguishing module 0 or 1: four active LEDs, four fault LEDs, three
// disable LEDs, in this order.
[[nodiscard]] std::vector<FrontLed> ExtinguishingLeds(int module);
// Power station 0..3: Main, Low, Din, Bat, Charger, Switch, Out1, Out2.
[[nodiscard]] std::vector<FrontLed> PowerStationLeds(int station);

}  // namespace talvo::monitor
