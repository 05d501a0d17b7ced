#include "monitor/ui/logic/LedRules.h"

#include "common/monitor/MonitorText.h"

#include <array>

namespace talvo::monitor {

namespace {

using Phases = std::array<LedColour, kBlinkPhases>;
constexpr LedColour G = LedColour::Grey;
constexpr LedColour R = LedColour::Red;
constexpr LedColour Y = LedColour::Yellow;
constexpr LedColour N = LedColour::Green;

const Phases& PhasesOf(LedPattern pattern) {
    static const Phases off{G, G, G, G, G, G, G, G};
    static const Phases steadyRed{R, R, R, R, R, R, R, R};
    static const Phases redFlashing{R, G, R, G, R, G, R, G};
    static const Phases steadyYellow{Y, Y, Y, Y, Y, Y, Y, Y};
    static const Phases yellowFlashing{Y, G, Y, G, Y, G, Y, G};
    static const Phases yellowSlow{Y, Y, Y, Y, G, G, G, G};
    static const Phases steadyGreen{N, N, N, N, N, N, N, N};
    switch (pattern) {
        case LedPattern::Off:
            return off;
        case LedPattern::SteadyRed:
            return steadyRed;
        case LedPattern::RedFlashing:
            return redFlashing;
        case LedPattern::SteadyYellow:
            return steadyYellow;
        case LedPattern::YellowFlashing:
            return yellowFlashing;
        case LedPattern::YellowSlow:
            return yellowSlow;
        case LedPattern::SteadyGreen:
            return steadyGreen;
    }
    return off;
}

constexpr std::uint8_t Bit(int n) { return static_cast<std::uint8_t>(1u << n); }

constexpr auto kSteadyRed = LedPattern::SteadyRed;
constexpr auto kSteadyYellow = LedPattern::SteadyYellow;
constexpr auto kFlashing = LedPattern::YellowFlashing;
constexpr auto kSlow = LedPattern::YellowSlow;

}  // namespace

LedColour ColourAt(LedPattern pattern, int phase) {
    const int p = ((phase % kBlinkPhases) + kBlinkPhases) % kBlinkPhases;
    return PhasesOf(pattern)[static_cast<std::size_t>(p)];
}

LedPattern FirstMatch(const PanelStatus& status, std::span<const LedRule> rules) {
    for (const LedRule& rule : rules) {
        if (rule.byte < 0 || rule.byte >= kStatusBytes) continue;
        if ((status[static_cast<std::size_t>(rule.byte)] & rule.mask) != 0) return rule.pattern;
    }
    return LedPattern::Off;
}

std::vector<LedRule> ZoneAlarmRules(int zone) {
    const int g = (zone - 1) / 8;
    const std::uint8_t m = Bit((zone - 1) % 8);
    return {{1 + g, m, kSteadyRed}, {23 + g, m, LedPattern::RedFlashing}};
}

std::vector<LedRule> ZoneFaultRules(int zone) {
    const int g = (zone - 1) / 8;
    const std::uint8_t m = Bit((zone - 1) % 8);
    return {{13 + g, m, kSteadyYellow}, {16 + g, m, kSteadyYellow}, {4 + g, m, kFlashing},
            {7 + g, m, kFlashing},      {10 + g, m, kFlashing},     {26 + g, m, kSlow}};
}

const std::vector<FrontLed>& StateColumnLeds() {
    static const std::vector<FrontLed> leds{
        {kAlarmLedText, {{20, Bit(3), kSteadyRed}}, R},               // alarm 1
        {kAlarmLedText, {{20, Bit(3), kSteadyRed}}, R},               // alarm 2
        {kPreAlarmLedText, {{20, Bit(4), kSteadyRed}}, R},            // pre-alarm
        {kTestLedText, {{22, Bit(6), kSteadyYellow}}, Y},             // test
        {kDisabledLedText, {{22, Bit(7), kSteadyYellow}}, Y},         // disabled
        {kWarningDeviceLedText, {{21, Bit(2), kSteadyRed}}, R},       // warning device
        {kMainsLedText, {{21, Bit(3), LedPattern::SteadyGreen}}, N},  // mains
    };
    return leds;
}

const std::vector<FrontLed>& FaultColumnLeds() {
    static const std::vector<FrontLed> leds{
        {kFaultLedText, {{22, Bit(2), kSteadyYellow}, {22, Bit(3), kSlow}}, Y},  // fault
        {kLogicUnitLedText, {{22, Bit(5), kFlashing}, {22, Bit(4), kSlow}}, Y},  // logic unit
        {kSupply24VLedText,
         {{19, Bit(3) | Bit(4), kFlashing}, {29, Bit(3) | Bit(4), kSlow}},
         Y},                                                                      // 24 V
        {kBatteryLedText, {{19, Bit(5), kFlashing}, {29, Bit(5), kSlow}}, Y},     // battery
        {kEarthLedText, {{19, Bit(2), kFlashing}, {29, Bit(2), kSlow}}, Y},       // earth
        {kDeviceLedText, {{21, Bit(0), kFlashing}, {21, Bit(1), kSlow}}, Y},      // device
        {kMainsFaultLedText, {{19, Bit(0), kFlashing}, {29, Bit(0), kSlow}}, Y},  // mains
    };
    return leds;
}

const std::vector<FrontLed>& IndicationLeds() {
    static const std::vector<FrontLed> leds{
        {kSilenceKeyText, {{20, Bit(6), kSteadyYellow}}, Y},      // silenced
        {kNightModeKeyText, {{20, Bit(5), kSteadyYellow}}, Y},    // night mode
        {kAcknowledgeKeyText, {{22, Bit(0), kSteadyYellow}}, Y},  // acknowledged
        {kResetKeyText, {{21, Bit(4), kSteadyYellow}}, Y},        // reset
        {kNacOffKeyText,
         {{21, Bit(7), kSteadyYellow},
          {19, Bit(6) | Bit(7), kFlashing},
          {29, Bit(6) | Bit(7), kSlow}},
         Y},  // NAC outputs disabled
        {kWarningDevicesOffKeyText,
         {{21, Bit(6), kSteadyYellow}, {19, Bit(1), kFlashing}, {29, Bit(1), kSlow}},
         Y},  // warning-device output disabled
    };
    return leds;
}

std::vector<FrontLed> ExtinguishingLeds(int module) {
    const int faults = 35 + 2 * module;
    const int active = faults + 1;
    std::vector<FrontLed> leds;
    for (int bit = 0; bit < 4; ++bit) leds.push_back({0, {{active, Bit(bit), kSteadyRed}}, R});
    for (int bit = 0; bit < 4; ++bit) leds.push_back({0, {{faults, Bit(bit), kSteadyYellow}}, Y});
    for (int bit = 5; bit < 8; ++bit) leds.push_back({0, {{faults, Bit(bit), kSteadyYellow}}, Y});
    return leds;
}

std::vector<FrontLed> PowerStationLeds(int station) {
    static constexpr int kTexts[8] = {kStationMainsText,   kStationLowText,     kStationOutputText,
                                      kStationBatteryText, kStationChargerText, kStationSwitchText,
                                      kStationOutput1Text, kStationOutput2Text};
    std::vector<FrontLed> leds;
    for (int bit = 0; bit < 8; ++bit)
        leds.push_back({kTexts[bit], {{31 + station, Bit(bit), kSteadyYellow}}, Y});
    return leds;
}

}  // namespace talvo::monitor
