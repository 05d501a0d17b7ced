#include "monitor/ui/logic/LedRules.h"

#include <gtest/gtest.h>

namespace talvo::test {
namespace {

using monitor::LedColour;
using monitor::LedPattern;
using monitor::PanelStatus;

PanelStatus With(std::initializer_list<std::pair<int, std::uint8_t>> bytes) {
    PanelStatus status{};
    for (const auto& [byte, value] : bytes) status[static_cast<std::size_t>(byte)] = value;
    return status;
}

TEST(LedPatterns, PhasesOfEachPattern) {
    const std::string expected[] = {"GGGGGGGG", "RRRRRRRR", "RGRGRGRG", "YYYYYYYY",
                                    "YGYGYGYG", "YYYYGGGG", "NNNNNNNN"};
    const LedPattern patterns[] = {
        LedPattern::Off,          LedPattern::SteadyRed,      LedPattern::RedFlashing,
        LedPattern::SteadyYellow, LedPattern::YellowFlashing, LedPattern::YellowSlow,
        LedPattern::SteadyGreen};
    for (std::size_t p = 0; p < std::size(patterns); ++p) {
        std::string seen;
        for (int phase = 0; phase < monitor::kBlinkPhases; ++phase) {
            switch (monitor::ColourAt(patterns[p], phase)) {
                case LedColour::Grey:
                    seen += 'G';
                    break;
                case LedColour::Red:
                    seen += 'R';
                    break;
                case LedColour::Yellow:
                    seen += 'Y';
                    break;
                case LedColour::Green:
                    seen += 'N';
                    break;
            }
        }
        EXPECT_EQ(seen, expected[p]) << "pattern " << p;
    }
}

struct ZoneCase {
    const char* name;
    int zone;
    PanelStatus status;
    LedPattern alarm;
    LedPattern fault;
};

class ZoneLeds : public testing::TestWithParam<ZoneCase> {};

TEST_P(ZoneLeds, FirstMatchingRuleDecides) {
    const ZoneCase& c = GetParam();
    EXPECT_EQ(monitor::FirstMatch(c.status, monitor::ZoneAlarmRules(c.zone)), c.alarm);
    EXPECT_EQ(monitor::FirstMatch(c.status, monitor::ZoneFaultRules(c.zone)), c.fault);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ZoneLeds,
    testing::Values(
        ZoneCase{"Quiet", 1, With({}), LedPattern::Off, LedPattern::Off},
        ZoneCase{"AlarmSteady", 1, With({{1, 0x01}}), LedPattern::SteadyRed, LedPattern::Off},
        ZoneCase{"AlarmFlashing", 10, With({{24, 0x02}}), LedPattern::RedFlashing, LedPattern::Off},
        // Steady wins over flashing when both bytes hold the zone.
        ZoneCase{"SteadyOverFlashing", 17, With({{3, 0x01}, {25, 0x01}}), LedPattern::SteadyRed,
                 LedPattern::Off},
        ZoneCase{"Excluded", 24, With({{15, 0x80}}), LedPattern::Off, LedPattern::SteadyYellow},
        ZoneCase{"ExcludedSecondByte", 8, With({{16, 0x80}}), LedPattern::Off,
                 LedPattern::SteadyYellow},
        ZoneCase{"FaultFlashing", 9, With({{8, 0x01}}), LedPattern::Off,
                 LedPattern::YellowFlashing},
        ZoneCase{"FaultRemembered", 2, With({{26, 0x02}}), LedPattern::Off, LedPattern::YellowSlow},
        ZoneCase{"ExclusionOverFault", 3, With({{13, 0x04}, {4, 0x04}, {26, 0x04}}),
                 LedPattern::Off, LedPattern::SteadyYellow},
        ZoneCase{"OtherZoneBitIgnored", 2, With({{1, 0x01}, {4, 0x01}}), LedPattern::Off,
                 LedPattern::Off}),
    [](const auto& test) { return std::string(test.param.name); });

struct FrontCase {
    const char* name;
    const std::vector<monitor::FrontLed>* column;
    std::size_t index;
    PanelStatus status;
    LedPattern pattern;
};

class FrontLeds : public testing::TestWithParam<FrontCase> {};

TEST_P(FrontLeds, RuleOfTheLed) {
    const FrontCase& c = GetParam();
    EXPECT_EQ(monitor::FirstMatch(c.status, c.column->at(c.index).rules), c.pattern);
}

const auto* kState = &monitor::StateColumnLeds();
const auto* kFault = &monitor::FaultColumnLeds();
const auto* kIndication = &monitor::IndicationLeds();

INSTANTIATE_TEST_SUITE_P(
    Rules, FrontLeds,
    testing::Values(
        FrontCase{"Alarm1", kState, 0, With({{20, 0x08}}), LedPattern::SteadyRed},
        FrontCase{"Alarm2", kState, 1, With({{20, 0x08}}), LedPattern::SteadyRed},
        FrontCase{"PreAlarm", kState, 2, With({{20, 0x10}}), LedPattern::SteadyRed},
        FrontCase{"Test", kState, 3, With({{22, 0x40}}), LedPattern::SteadyYellow},
        FrontCase{"Disabled", kState, 4, With({{22, 0x80}}), LedPattern::SteadyYellow},
        FrontCase{"WarningDevice", kState, 5, With({{21, 0x04}}), LedPattern::SteadyRed},
        FrontCase{"Mains", kState, 6, With({{21, 0x08}}), LedPattern::SteadyGreen},
        FrontCase{"Fault", kFault, 0, With({{22, 0x04}}), LedPattern::SteadyYellow},
        FrontCase{"FaultRemembered", kFault, 0, With({{22, 0x08}}), LedPattern::YellowSlow},
        FrontCase{"LogicUnit", kFault, 1, With({{22, 0x20}}), LedPattern::YellowFlashing},
        FrontCase{"LogicUnitSlow", kFault, 1, With({{22, 0x10}}), LedPattern::YellowSlow},
        FrontCase{"Supply24VBit4", kFault, 2, With({{19, 0x10}}), LedPattern::YellowFlashing},
        FrontCase{"Supply24VSlow", kFault, 2, With({{29, 0x08}}), LedPattern::YellowSlow},
        FrontCase{"Battery", kFault, 3, With({{19, 0x20}, {29, 0x20}}), LedPattern::YellowFlashing},
        FrontCase{"Earth", kFault, 4, With({{29, 0x04}}), LedPattern::YellowSlow},
        FrontCase{"Device", kFault, 5, With({{21, 0x02}}), LedPattern::YellowSlow},
        FrontCase{"MainsFault", kFault, 6, With({{19, 0x01}}), LedPattern::YellowFlashing},
        FrontCase{"Silenced", kIndication, 0, With({{20, 0x40}}), LedPattern::SteadyYellow},
        FrontCase{"NightMode", kIndication, 1, With({{20, 0x20}}), LedPattern::SteadyYellow},
        FrontCase{"Acknowledged", kIndication, 2, With({{22, 0x01}}), LedPattern::SteadyYellow},
        FrontCase{"Reset", kIndication, 3, With({{21, 0x10}}), LedPattern::SteadyYellow},
        FrontCase{"NacOff", kIndication, 4, With({{21, 0x80}, {19, 0x40}}),
                  LedPattern::SteadyYellow},
        FrontCase{"NacFault", kIndication, 4, With({{19, 0x80}}), LedPattern::YellowFlashing},
        FrontCase{"NacRemembered", kIndication, 4, With({{29, 0x40}}), LedPattern::YellowSlow},
        FrontCase{"DiallerOff", kIndication, 5, With({{21, 0x40}}), LedPattern::SteadyYellow},
        FrontCase{"DiallerFault", kIndication, 5, With({{19, 0x02}}), LedPattern::YellowFlashing},
        FrontCase{"Quiet", kFault, 0, With({{20, 0xFF}}), LedPattern::Off}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(FrontLeds, ExtinguishingAndPowerStationBits) {
    const auto second = monitor::ExtinguishingLeds(1);
    ASSERT_EQ(second.size(), 11u);
    // Active LEDs read byte 38, fault and disable LEDs byte 37.
    EXPECT_EQ(monitor::FirstMatch(With({{38, 0x04}}), second[2].rules), LedPattern::SteadyRed);
    EXPECT_EQ(monitor::FirstMatch(With({{37, 0x08}}), second[7].rules), LedPattern::SteadyYellow);
    EXPECT_EQ(monitor::FirstMatch(With({{37, 0x80}}), second[10].rules), LedPattern::SteadyYellow);
    EXPECT_EQ(monitor::FirstMatch(With({{36, 0xFF}, {35, 0xFF}}), second[0].rules),
              LedPattern::Off);
    const auto station3 = monitor::PowerStationLeds(2);
    ASSERT_EQ(station3.size(), 8u);
    EXPECT_EQ(monitor::FirstMatch(With({{33, 0x80}}), station3[7].rules), LedPattern::SteadyYellow);
    EXPECT_EQ(monitor::FirstMatch(With({{32, 0x80}}), station3[7].rules), LedPattern::Off);
    EXPECT_EQ(station3[2].labelText, 129);
    EXPECT_EQ(station3[3].labelText, 128);
}

TEST(FrontLeds, LampTestColours) {
    EXPECT_EQ(monitor::StateColumnLeds()[0].lampTest, LedColour::Red);
    EXPECT_EQ(monitor::StateColumnLeds()[5].lampTest, LedColour::Red);
    EXPECT_EQ(monitor::StateColumnLeds()[6].lampTest, LedColour::Green);
    EXPECT_EQ(monitor::StateColumnLeds()[3].lampTest, LedColour::Yellow);
    EXPECT_EQ(monitor::ExtinguishingLeds(0)[0].lampTest, LedColour::Red);
    EXPECT_EQ(monitor::ExtinguishingLeds(0)[4].lampTest, LedColour::Yellow);
}

}  // namespace
}  // namespace talvo::test
