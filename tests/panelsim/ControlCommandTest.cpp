#include "common/platform/Clock.h"
#include "panelsim/ControlCommand.h"
#include "panelsim/PanelState.h"

#include <gtest/gtest.h>

namespace talvo::panelsim {
namespace {

using std::chrono::milliseconds;

struct LineCase {
    const char* line;
    std::optional<ControlCommand> command;  // null: nothing, or an error when `fails`
    bool fails = false;
};

class ControlLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(ControlLines, ParseIntoTheirCommand) {
    const LineCase& c = GetParam();
    const ParsedControlLine parsed = ParseControlLine(QString::fromLatin1(c.line), 2);
    EXPECT_EQ(parsed.command, c.command);
    EXPECT_EQ(!parsed.error.isEmpty(), c.fails) << parsed.error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Control, ControlLines,
    ::testing::Values(
        LineCase{"alarm 3", ControlCommand{0, Condition::Alarm, 3, true}},
        LineCase{"  p2:clear prealarm 24 ", ControlCommand{1, Condition::PreAlarm, 24, false}},
        LineCase{"P2: Fault 1", ControlCommand{1, Condition::ZoneFault, 1, true}},
        LineCase{"general mains", ControlCommand{0, Condition::GeneralFault, 0, true}},
        LineCase{"p1:clear general 7", ControlCommand{0, Condition::GeneralFault, 7, false}},
        LineCase{"general battery", ControlCommand{0, Condition::GeneralFault, 5, true}},
        LineCase{"# a comment", std::nullopt}, LineCase{"   ", std::nullopt},
        LineCase{"alarm 0", std::nullopt, true}, LineCase{"alarm 25", std::nullopt, true},
        LineCase{"p3:alarm 1", std::nullopt, true}, LineCase{"p0:alarm 1", std::nullopt, true},
        LineCase{"general 8", std::nullopt, true}, LineCase{"general sirens", std::nullopt, true},
        LineCase{"fault mains", std::nullopt, true}, LineCase{"raise alarm 3", std::nullopt, true},
        LineCase{"alarm", std::nullopt, true}, LineCase{"alarm 3 4", std::nullopt, true},
        LineCase{"clear", std::nullopt, true}));

struct Panel {
    PanelState state = PanelState::factoryDefault(8, 0x13);
    VirtualClock clock;  // 1 January 2026 12:00: day 9497, minute 720

    bool apply(const char* line) {
        const ParsedControlLine parsed = ParseControlLine(QString::fromLatin1(line), 1);
        EXPECT_TRUE(parsed.command) << line;
        return parsed.command &&
               ApplyControlCommand(*parsed.command, state, clock.currentDateTime());
    }
};

TEST(Control, EachChangeIsLoggedAtThePanelsTime) {
    Panel panel;
    panel.state.clockOffsetSeconds = 3600;  // the panel runs an hour ahead
    EXPECT_TRUE(panel.apply("alarm 3"));
    panel.clock.advance(milliseconds(120'000));
    EXPECT_FALSE(panel.apply("alarm 3")) << "already in alarm: nothing new";
    EXPECT_TRUE(panel.apply("fault 24"));
    EXPECT_TRUE(panel.apply("clear alarm 3"));
    EXPECT_TRUE(panel.apply("general earth"));
    EXPECT_TRUE(panel.apply("clear general earth"));
    EXPECT_FALSE(panel.apply("clear prealarm 6")) << "never raised";

    const std::vector<PanelEvent> expected{
        {780, 9497, event_code::kAlarm, 2},
        {782, 9497, event_code::kZoneFault, 23},
        {782, 9497, event_code::kZoneRestored, 2},
        {782, 9497, 14, 0},  // earth fault
        {782, 9497, 15, 0},  // earth fault cleared
    };
    EXPECT_EQ(panel.state.events(), expected);
    EXPECT_EQ(panel.state.conditions.alarmZones, 0u);
    EXPECT_EQ(panel.state.conditions.faultZones, 1u << 23);
    EXPECT_EQ(panel.state.conditions.rememberedGeneralFaults, 0x04);
}

TEST(Control, AnAlarmSupersedesItsZonesPreAlarm) {
    Panel panel;
    EXPECT_TRUE(panel.apply("prealarm 4"));
    EXPECT_TRUE(panel.apply("alarm 4"));
    EXPECT_FALSE(panel.apply("prealarm 4")) << "a zone in alarm is past its pre-alarm";
    EXPECT_EQ(panel.state.conditions.preAlarmZones, 0u);
    EXPECT_EQ(panel.state.conditions.alarmZones, 1u << 3);
}

TEST(ControlScript, RunsItsLinesAtTheirTimesInVirtualTime) {
    QString error;
    auto script = ControlScript::Parse(QStringLiteral("0 alarm 1\n"
                                                      "1500 p2:fault 2\n"
                                                      "# the pre-alarm comes first\n"
                                                      "\n"
                                                      "1500 clear alarm 1\n"
                                                      "400 prealarm 5\n"),
                                       2, &error);
    ASSERT_TRUE(script) << error.toStdString();
    VirtualClock clock;
    const Clock::TimePoint start = clock.now();
    script->start(start);

    const std::vector<ControlCommand> atStart{ControlCommand{0, Condition::Alarm, 1, true}};
    EXPECT_EQ(script->takeDue(clock.now()), atStart);
    EXPECT_EQ(script->nextDue(), start + milliseconds(400));
    clock.advance(milliseconds(399));
    EXPECT_TRUE(script->takeDue(clock.now()).empty());
    clock.advance(milliseconds(1));
    const std::vector<ControlCommand> at400{ControlCommand{0, Condition::PreAlarm, 5, true}};
    EXPECT_EQ(script->takeDue(clock.now()), at400);
    clock.advance(milliseconds(1099));
    EXPECT_TRUE(script->takeDue(clock.now()).empty());
    clock.advance(milliseconds(1));
    const std::vector<ControlCommand> sameTime{ControlCommand{1, Condition::ZoneFault, 2, true},
                                               ControlCommand{0, Condition::Alarm, 1, false}};
    EXPECT_EQ(script->takeDue(clock.now()), sameTime) << "same time: in the order written";
    EXPECT_FALSE(script->nextDue());
    clock.advance(milliseconds(60'000));
    EXPECT_TRUE(script->takeDue(clock.now()).empty()) << "each line runs once";
}

TEST(ControlScript, NamesTheBadLine) {
    for (const char* text : {"100 alarm 1\nsoon alarm 2\n", "100 alarm 1\n200 alarm 99\n",
                             "100 alarm 1\n300\n", "100 alarm 1\n-5 alarm 2\n"}) {
        QString error;
        EXPECT_FALSE(ControlScript::Parse(QString::fromLatin1(text), 1, &error)) << text;
        EXPECT_TRUE(error.startsWith(QStringLiteral("script line 2:"))) << error.toStdString();
    }
}

}  // namespace
}  // namespace talvo::panelsim
