#include "common/platform/Clock.h"
#include "panelsim/ControlCommand.h"
#include "panelsim/Rs485Personality.h"
#include "panelsim/SimulatedPanel.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <vector>

namespace talvo::panelsim {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint8_t sum(const Bytes& bytes, std::size_t from, std::size_t to) {
    return static_cast<std::uint8_t>(
        std::accumulate(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                        bytes.begin() + static_cast<std::ptrdiff_t>(to), 0));
}

// The frames the monitor sends.
const Bytes kStatusRequest{0xF0, 0x00, 0x00, 0x2B, 0x00, 0x1B};
const Bytes kCodeRequest{0xF0, 0x00, 0x80, 0x03, 0x00, 0x73};
const Bytes kSilenceCommand{0x0F, 0x2C, 0x00, 0x07, 0x00, 0x42, 0x01, 0x00,
                            0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x02};
const Bytes kNightCommand{0x0F, 0x2C, 0x00, 0x07, 0x00, 0x42, 0x01, 0x00,
                          0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x11};
const Bytes kResetCommand{0x0F, 0x2C, 0x00, 0x07, 0x00, 0x42, 0x01, 0x00,
                          0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x09};
const Bytes kTrigger{0x0F, 0x00, 0x00, 0x00, 0x00, 0x0F, 0x02, 0x02};
const Bytes kEvacuationTrigger{0x0F, 0x00, 0x00, 0x00, 0x00, 0x0F, 0x1A, 0x1A};
const Bytes kRecordRead{0xF0, 0x2C, 0x00, 0x08, 0x00, 0x24};

Bytes recordRequest(std::uint8_t index) {
    Bytes frame{0x0F, 0x2C, 0x00, 0x08, 0x00, 0x43, 0x00, index, 0, 0, 0, 0, 0, 0, 0xAA};
    frame.push_back(sum(frame, 6, frame.size()));
    return frame;
}

Bytes echoOf(const Bytes& frame) { return Bytes(frame.begin(), frame.begin() + 6); }

// A whole read reply: the echo, the data and their sum.
Bytes readReply(const Bytes& request, Bytes data) {
    Bytes reply = echoOf(request);
    reply.insert(reply.end(), data.begin(), data.end());
    reply.push_back(sum(data, 0, data.size()));
    return reply;
}

// The status block of the clock's start (1 January 2026 12:00 is day 0x2519,
// minute 0x02D0) with the bytes named set.
Bytes statusReply(std::map<int, std::uint8_t> bytes) {
    Bytes data(44, 0);
    data[39] = 0x25;
    data[40] = 0x19;
    data[41] = 0x02;
    data[42] = 0xD0;
    for (const auto& [index, value] : bytes) data[static_cast<std::size_t>(index)] = value;
    return readReply(kStatusRequest, data);
}

struct LinePanel {
    explicit LinePanel(std::uint8_t release = 0x13, const QString& faults = {})
        : panel(PanelState::factoryDefault(8, release), std::make_unique<Rs485Personality>(),
                *FaultPlan::parse(faults, 1, nullptr), clock) {}

    // Everything the panel sends back for `frame`.
    Bytes send(const Bytes& frame) {
        Bytes out;
        for (const Transmission& answer : panel.receive(frame))
            out.insert(out.end(), answer.bytes.begin(), answer.bytes.end());
        return out;
    }
    void control(const char* line) {
        const ParsedControlLine parsed = ParseControlLine(QString::fromLatin1(line), 1);
        ASSERT_TRUE(parsed.command) << parsed.error.toStdString();
        ApplyControlCommand(*parsed.command, panel.state(), clock.currentDateTime());
    }
    Bytes record(std::uint8_t index) {
        send(recordRequest(index));
        send(kTrigger);
        const Bytes reply = send(kRecordRead);
        return reply.size() == 16 ? Bytes(reply.begin() + 6, reply.end() - 1) : reply;
    }

    VirtualClock clock;
    SimulatedPanel panel;
};

struct Step {
    Bytes frame;
    Bytes reply;
};

struct ExchangeCase {
    const char* name;
    std::vector<const char*> controls;
    std::function<void(PanelState&)> prepare;
    std::vector<Step> steps;
};

// 111 events, each telling its number: time i, date 9000 + i, code i % 20,
// argument i % 24. On the 1000-slot ring the newest is in slot 110.
void hundredAndElevenEvents(PanelState& state) {
    std::vector<PanelEvent> events;
    for (int i = 0; i <= 110; ++i)
        events.push_back({static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(9000 + i),
                          static_cast<std::uint8_t>(i % 20), static_cast<std::uint8_t>(i % 24)});
    state.setEvents(events);
}

class Rs485Exchanges : public ::testing::TestWithParam<ExchangeCase> {};

TEST_P(Rs485Exchanges, AnswerAsThePanelDoes) {
    const ExchangeCase& c = GetParam();
    LinePanel line;
    if (c.prepare) c.prepare(line.panel.state());
    for (const char* control : c.controls) line.control(control);
    for (std::size_t i = 0; i < c.steps.size(); ++i)
        EXPECT_EQ(line.send(c.steps[i].frame), c.steps[i].reply) << "step " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Rs485, Rs485Exchanges,
    ::testing::Values(
        ExchangeCase{"QuietPanelShowsMainsAndItsClock",
                     {},
                     {},
                     {{kStatusRequest, statusReply({{21, 0x08}})}}},
        ExchangeCase{"AlarmPreAlarmZoneFaultAndMainsFault",
                     {"alarm 3", "prealarm 10", "fault 17", "general mains"},
                     {},
                     {{kStatusRequest, statusReply({{1, 0x04},
                                                    {6, 0x01},
                                                    {19, 0x01},
                                                    {20, 0x18},
                                                    {21, 0x04},
                                                    {22, 0x0C},
                                                    {23, 0x04},
                                                    {24, 0x02},
                                                    {28, 0x01},
                                                    {29, 0x01}})}}},
        ExchangeCase{
            "LevelTwoCodeFromTheSettings",
            {},
            [](PanelState& s) {
                s.memory[0x4E] = 0x58;
                s.memory[0x4F] = 0x07;
            },
            {{kCodeRequest, {0xF0, 0x00, 0x80, 0x03, 0x00, 0x73, 0x00, 0x07, 0x58, 0x00, 0x5F}}}},
        ExchangeCase{
            "SilenceKeyStopsTheSounder",
            {"alarm 3"},
            {},
            {{kSilenceCommand, echoOf(kSilenceCommand)},
             {kTrigger, echoOf(kTrigger)},
             {kStatusRequest, statusReply({{1, 0x04}, {20, 0x48}, {21, 0x08}, {23, 0x04}})}}},
        ExchangeCase{"EvacuationSoundsTheSounder",
                     {},
                     {},
                     {{kEvacuationTrigger, echoOf(kEvacuationTrigger)},
                      {kStatusRequest, statusReply({{21, 0x0C}})}}},
        ExchangeCase{"ARecordRequestWaitsForItsTrigger",
                     {},
                     hundredAndElevenEvents,
                     {{recordRequest(5), echoOf(recordRequest(5))},
                      {kRecordRead, readReply(kRecordRead, {0, 5, 0, 0, 0, 0, 0, 0, 0xAA})}}},
        ExchangeCase{
            "RecordIndexFiveIsTheNewestSlotEndingInFive",
            {},
            hundredAndElevenEvents,
            {{Bytes{0x0F, 0x2C, 0x00, 0x08, 0x00, 0x43, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00,
                    0x00, 0xAA, 0xAF},
              echoOf(recordRequest(5))},
             {kTrigger, echoOf(kTrigger)},
             // Slot 105: time 105, date 9105 (0x2391), code 5, argument 9.
             {kRecordRead, readReply(kRecordRead, {0, 5, 0x00, 0x69, 0x23, 0x91, 5, 9, 5})}}},
        ExchangeCase{
            "AnIndexBeyondTheLineRingGetsTheNewest",
            {},
            hundredAndElevenEvents,
            {{recordRequest(0xFF), echoOf(recordRequest(0xFF))},
             {kTrigger, echoOf(kTrigger)},
             {kRecordRead, readReply(kRecordRead, {0, 0xFF, 0x00, 0x6E, 0x23, 0x96, 10, 14, 10})}}},
        ExchangeCase{"AnEmptyRingAnswersAnEmptySlot",
                     {},
                     {},
                     {{recordRequest(0xFF), echoOf(recordRequest(0xFF))},
                      {kTrigger, echoOf(kTrigger)},
                      {kRecordRead,
                       readReply(kRecordRead, {0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 49})}}},
        ExchangeCase{
            "WritesToTheStatusBlockAreEchoedButLeaveIt",
            {"alarm 3"},
            {},
            {{Bytes{0x0F, 0x01, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00},
              Bytes{0x0F, 0x01, 0x00, 0x00, 0x00, 0x10}},
             {kStatusRequest, statusReply({{1, 0x04}, {20, 0x08}, {21, 0x0C}, {23, 0x04}})}}}),
    [](const ::testing::TestParamInfo<ExchangeCase>& param) { return param.param.name; });

class Rs485RingSizes : public ::testing::TestWithParam<std::uint8_t> {};

// The line's 50 indexes reach exactly the newest 50 events, each index
// answering with itself, whether the panel keeps 50 or 1000 slots.
TEST_P(Rs485RingSizes, FiftyIndexesReachTheNewestFiftyEvents) {
    LinePanel line(GetParam());
    std::vector<PanelEvent> events;
    for (int i = 0; i < 73; ++i)
        events.push_back({static_cast<std::uint16_t>(i), 9000, 1, static_cast<std::uint8_t>(i)});
    line.panel.state().setEvents(events);

    std::map<int, int> indexOfEvent;  // by the event's argument
    for (int index = 0; index < 50; ++index) {
        const Bytes record = line.record(static_cast<std::uint8_t>(index));
        ASSERT_EQ(record.size(), 9u);
        EXPECT_EQ(record[8], index);
        indexOfEvent[record[7]] = index;
    }
    std::set<int> argumentsSeen;
    for (const auto& entry : indexOfEvent) argumentsSeen.insert(entry.first);
    std::set<int> newestFifty;
    for (int i = 23; i < 73; ++i) newestFifty.insert(i);
    EXPECT_EQ(argumentsSeen, newestFifty);
    // Consecutive events have consecutive indexes, wrapping at 50.
    for (int i = 24; i < 73; ++i)
        EXPECT_EQ(indexOfEvent[i], (indexOfEvent[i - 1] + 1) % 50) << "event " << i;

    for (std::uint8_t beyond : {50, 99, 0xAA, 0xFF}) {
        const Bytes record = line.record(beyond);
        ASSERT_EQ(record.size(), 9u);
        EXPECT_EQ(record[7], 72) << "index " << int(beyond) << " gets the newest";
        EXPECT_EQ(record[8], indexOfEvent[72]);
    }
}

INSTANTIATE_TEST_SUITE_P(Rs485, Rs485RingSizes, ::testing::Values(0x12, 0x13));

TEST(Rs485, ARepeatedTriggerDoesNotPressTheKeysAgain) {
    LinePanel line;
    line.send(kNightCommand);
    line.send(kTrigger);
    line.send(kTrigger);
    EXPECT_TRUE(line.panel.state().conditions.nightMode);
    EXPECT_EQ(line.send(kStatusRequest)[6 + 20], 0x20);
}

TEST(Rs485, ResetEndsAlarmsKeepsPresentFaultsAndIsLogged) {
    LinePanel line;
    line.control("alarm 2");
    line.control("fault 4");
    line.control("clear fault 4");
    line.control("fault 5");
    line.send(kResetCommand);
    line.send(kTrigger);
    const Bytes status = line.send(kStatusRequest);
    ASSERT_EQ(status.size(), 51u);
    EXPECT_EQ(status[6 + 1], 0x00) << "alarm ended";
    EXPECT_EQ(status[6 + 4], 0x10) << "zone 5 still in fault";
    EXPECT_EQ(status[6 + 26], 0x10) << "only the present fault stays remembered";
    EXPECT_EQ(line.panel.state().events().back().code, event_code::kReset);
}

// Faults of the RS-485 line, frames in and bytes out.
TEST(Rs485Faults, UnservedRecordShowsNotServedForItsReads) {
    LinePanel line(0x13, QStringLiteral("unserved:2"));
    line.control("alarm 1");
    line.send(recordRequest(0xFF));
    line.send(kTrigger);
    EXPECT_EQ(line.send(kRecordRead).at(6 + 8), 0xAA);
    EXPECT_EQ(line.send(kRecordRead).at(6 + 8), 0xAA);
    const Bytes served = line.send(kRecordRead);
    EXPECT_EQ(served.at(6 + 6), event_code::kAlarm);
    EXPECT_EQ(served.at(6 + 8), 0);
}

TEST(Rs485Faults, NeverServedUntilARequestOutsideTheFault) {
    // Exchange 2 (the first trigger) is hit; the second request is not.
    LinePanel line(0x13, QStringLiteral("unserved@2"));
    line.control("alarm 1");
    line.send(recordRequest(0xFF));
    line.send(kTrigger);
    for (int read = 0; read < 8; ++read) EXPECT_EQ(line.send(kRecordRead).at(6 + 8), 0xAA);
    EXPECT_EQ(line.record(0xFF).at(8), 0);
}

TEST(Rs485Faults, MutePanelActsButSendsNothing) {
    LinePanel line(0x13, QStringLiteral("mute@1-2"));
    EXPECT_TRUE(line.send(kNightCommand).empty());
    EXPECT_TRUE(line.send(kTrigger).empty());
    EXPECT_EQ(line.send(kStatusRequest).at(6 + 20), 0x20) << "the keys were carried out";
}

TEST(Rs485Faults, UnplugTellsWhenTheLineComesBack) {
    for (const auto& [faults, replug] : std::vector<std::pair<const char*, int>>{
             {"unplug@2:750", 750}, {"unplug@2", kNoArgument}}) {
        LinePanel line(0x13, QString::fromLatin1(faults));
        EXPECT_EQ(line.send(kStatusRequest).size(), 51u);
        const auto answers = line.panel.receive(kStatusRequest);
        ASSERT_EQ(answers.size(), 1u) << faults;
        EXPECT_TRUE(answers[0].unplug);
        EXPECT_EQ(answers[0].replugAfterMs, replug) << faults;
    }
}

}  // namespace
}  // namespace talvo::panelsim
