#include "common/monitor/MonitorLanguage.h"
#include "common/monitor/poll/CommandBuffer.h"
#include "common/monitor/poll/PanelStatus.h"
#include "common/monitor/poll/PollFrames.h"
#include "common/monitor/poll/PollNotice.h"
#include "common/monitor/poll/PortCondition.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace talvo::monitor {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct FrameCase {
    const char* name;
    PollRequest request;
    Bytes bytes;
    int replyLength;
    int timeoutMs;  // seconds, not ticks: the same at any pace of the timer
};

class RequestFrames : public ::testing::TestWithParam<FrameCase> {};

TEST_P(RequestFrames, AreTheBytesOnTheLine) {
    const FrameCase& c = GetParam();
    EXPECT_EQ(c.request.bytes, c.bytes);
    EXPECT_TRUE(std::equal(c.request.header.begin(), c.request.header.end(), c.bytes.begin()));
    EXPECT_EQ(c.request.replyLength, c.replyLength);
    EXPECT_EQ(c.request.timeout, std::chrono::milliseconds(c.timeoutMs));
}

KeyBytes SilenceKey() {
    KeyBytes keys{};
    keys[6] = 0x01;
    return keys;
}

INSTANTIATE_TEST_SUITE_P(
    Poll, RequestFrames,
    ::testing::Values(
        FrameCase{"status", StatusRequest(), {0xF0, 0x00, 0x00, 0x2B, 0x00, 0x1B}, 51, 6000},
        FrameCase{"code", CodeRequest(), {0xF0, 0x00, 0x80, 0x03, 0x00, 0x73}, 11, 6000},
        FrameCase{"silence",
                  CommandRequest(SilenceKey()),
                  {0x0F, 0x2C, 0x00, 0x07, 0x00, 0x42, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                   0x01, 0x02},
                  6,
                  4000},
        FrameCase{"trigger",
                  TriggerRequest(0x00, false),
                  {0x0F, 0x00, 0x00, 0x00, 0x00, 0x0F, 0x02, 0x02},
                  6,
                  4000},
        FrameCase{"evacuation",
                  TriggerRequest(0x00, true),
                  {0x0F, 0x00, 0x00, 0x00, 0x00, 0x0F, 0x1A, 0x1A},
                  6,
                  4000},
        FrameCase{"triggerKeepsControlBits",
                  TriggerRequest(0x41, false),
                  {0x0F, 0x00, 0x00, 0x00, 0x00, 0x0F, 0x43, 0x43},
                  6,
                  4000},
        FrameCase{"record5",
                  RecordRequest(5),
                  {0x0F, 0x2C, 0x00, 0x08, 0x00, 0x43, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00,
                   0x00, 0xAA, 0xAF},
                  6,
                  4000},
        FrameCase{"recordRead", RecordRead(), {0xF0, 0x2C, 0x00, 0x08, 0x00, 0x24}, 16, 6000}),
    [](const auto& test) { return std::string(test.param.name); });

Bytes CodeReply(std::uint8_t tensUnits, std::uint8_t thousandsHundreds) {
    Bytes reply{0xF0, 0x00, 0x80, 0x03, 0x00, 0x73, 0x00, tensUnits, thousandsHundreds, 0x00};
    reply.push_back(static_cast<std::uint8_t>(tensUnits + thousandsHundreds));
    return reply;
}

TEST(PollReplies, TheEchoIsComparedByteForByteWithoutFoldingCase) {
    const PollRequest request = CodeRequest();  // its last header byte is 's'
    Bytes reply = CodeReply(0x07, 0x58);
    ASSERT_TRUE(ReadReplyData(reply, request.header));
    reply[5] = 'S';
    EXPECT_FALSE(ReadReplyData(reply, request.header));
    EXPECT_FALSE(EchoEquals(reply, request.header));
}

TEST(PollReplies, AWrongSumOrLengthIsNoReply) {
    const PollRequest request = CodeRequest();
    Bytes reply = CodeReply(0x07, 0x58);
    reply.back() ^= 0x10;
    EXPECT_FALSE(ReadReplyData(reply, request.header));
    reply = CodeReply(0x07, 0x58);
    reply.pop_back();
    EXPECT_FALSE(ReadReplyData(reply, request.header));
}

struct CodeCase {
    std::uint8_t at8001;
    std::uint8_t at8002;
    int code;
};

class Level2Codes : public ::testing::TestWithParam<CodeCase> {};

TEST_P(Level2Codes, ReadAsFourBcdDigits) {
    const Bytes reply = CodeReply(GetParam().at8001, GetParam().at8002);
    const auto data = ReadReplyData(reply, CodeRequest().header);
    ASSERT_TRUE(data);
    EXPECT_EQ(DecodeLevel2Code(*data), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Poll, Level2Codes,
                         ::testing::Values(CodeCase{0x07, 0x58, 5807}, CodeCase{0x58, 0x07, 758},
                                           CodeCase{0x00, 0x00, 0}, CodeCase{0x99, 0x99, 9999},
                                           // Not digits: agrees with no setting, not even 1000.
                                           CodeCase{0x00, 0x0A, -1}, CodeCase{0xA0, 0x00, -1}));

struct EventCase {
    const char* name;
    std::vector<std::pair<int, std::uint8_t>> before;
    std::vector<std::pair<int, std::uint8_t>> after;
    NewEventFlags expected;
};

PanelStatus StatusWith(const std::vector<std::pair<int, std::uint8_t>>& bytes) {
    PanelStatus status{};
    for (auto [index, value] : bytes) status[static_cast<std::size_t>(index)] = value;
    return status;
}

class NewEvents : public ::testing::TestWithParam<EventCase> {};

TEST_P(NewEvents, ComeFromTheStatusPair) {
    EXPECT_EQ(ComputeNewEventFlags(StatusWith(GetParam().before), StatusWith(GetParam().after)),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Poll, NewEvents,
    ::testing::Values(
        // Bytes 1..3 hold the zones in alarm, 23..25 those in alarm or
        // pre-alarm, as the panel sets them together.
        EventCase{"alarmZone1",
                  {},
                  {{1, 0x01}, {20, 0x08}, {23, 0x01}},
                  {0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        EventCase{"alarmZone24",
                  {},
                  {{3, 0x80}, {20, 0x08}, {25, 0x80}},
                  {0, 0, 0x80, 0, 0, 0, 0, 0, 0, 0}},
        // A zone bit in 1..3 is the alarm, whatever byte 20 says.
        EventCase{
            "alarmZoneWithoutConditionBit", {}, {{1, 0x04}}, {0x04, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        EventCase{"zoneFlashingWithoutAnyBit", {}, {{23, 0x01}}, {}},
        EventCase{"preAlarmZone9", {}, {{20, 0x10}, {24, 0x01}}, {0, 0, 0, 0, 0x01, 0, 0, 0, 0, 0}},
        EventCase{"preAlarmTurnsAlarm",
                  {{20, 0x10}, {23, 0x01}},
                  {{1, 0x01}, {20, 0x08}, {23, 0x01}},
                  {0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        EventCase{"alarmGoesOn",
                  {{1, 0x01}, {20, 0x08}, {23, 0x01}},
                  {{1, 0x01}, {20, 0x08}, {23, 0x01}},
                  {}},
        EventCase{"secondZoneInAlarm",
                  {{1, 0x01}, {20, 0x08}, {23, 0x01}},
                  {{1, 0x03}, {20, 0x08}, {23, 0x03}},
                  {0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // With zone 1 in alarm a pre-alarm on zone 2 is a pre-alarm only ...
        EventCase{"preAlarmBesideAnAlarm",
                  {{1, 0x01}, {20, 0x08}, {23, 0x01}},
                  {{1, 0x01}, {20, 0x18}, {23, 0x03}},
                  {0, 0, 0, 0x02, 0, 0, 0, 0, 0, 0}},
        // ... and its alarm that follows is an alarm.
        EventCase{"preAlarmBesideAnAlarmTurnsAlarm",
                  {{1, 0x01}, {20, 0x18}, {23, 0x03}},
                  {{1, 0x03}, {20, 0x08}, {23, 0x03}},
                  {0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        EventCase{"alarmBackToPreAlarmIsNoNews",
                  {{1, 0x01}, {20, 0x08}, {23, 0x01}},
                  {{20, 0x10}, {23, 0x01}},
                  {}},
        EventCase{"alarmCleared", {{1, 0x01}, {20, 0x08}, {23, 0x01}}, {}, {}},
        EventCase{"faultInThirdGroup", {}, {{12, 0x04}}, {0, 0, 0, 0, 0, 0, 0, 0, 0x04, 0}},
        EventCase{"faultMovesBetweenGroups", {{4, 0x02}}, {{7, 0x02}}, {}},
        EventCase{"generalFault", {{19, 0x01}}, {{19, 0x21}}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0x20}}),
    [](const auto& test) { return std::string(test.param.name); });

struct TreeCase {
    const char* name;
    int byte;
    std::uint8_t bit;
    bool changes;
};

class TreeColour : public ::testing::TestWithParam<TreeCase> {};

TEST_P(TreeColour, FollowsAlarmPreAlarmAndFault) {
    const PanelStatus before{};
    const PanelStatus after = StatusWith({{GetParam().byte, GetParam().bit}});
    EXPECT_EQ(TreeColourChanged(before, after), GetParam().changes);
    EXPECT_EQ(TreeColourChanged(after, before), GetParam().changes);
}

INSTANTIATE_TEST_SUITE_P(Poll, TreeColour,
                         ::testing::Values(TreeCase{"alarm", 20, 0x08, true},
                                           TreeCase{"preAlarm", 20, 0x10, true},
                                           TreeCase{"fault", 22, 0x04, true},
                                           TreeCase{"nightMode", 20, 0x20, false},
                                           TreeCase{"logicUnitFault", 22, 0x20, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(PanelStatusImage, ALostLinkSetsBothFaultBitsAndSaysWhenTheColourChanged) {
    PanelStatus status{};
    EXPECT_TRUE(MarkLinkFault(status));
    EXPECT_EQ(status[22], 0x24);
    EXPECT_FALSE(MarkLinkFault(status));
}

TEST(Commands, BelongToThePanelTheyWereGivenFor) {
    CommandBuffer buffer;
    KeyBytes reset{};
    reset[6] = 0x08;
    EXPECT_FALSE(buffer.add(2, reset, false));
    EXPECT_FALSE(buffer.add(2, SilenceKey(), false));
    EXPECT_EQ(buffer.waiting().keys[6], 0x09);
    EXPECT_FALSE(buffer.take(3)) << "another panel's keys are not handed out";

    const auto dropped = buffer.add(3, {}, true);
    ASSERT_TRUE(dropped);
    EXPECT_EQ(dropped->panel, 2);
    EXPECT_EQ(dropped->keys[6], 0x09);
    EXPECT_FALSE(buffer.pendingFor(2));
    const auto evacuation = buffer.take(3);
    ASSERT_TRUE(evacuation);
    EXPECT_TRUE(evacuation->evacuate);
    EXPECT_FALSE(buffer.waiting().pending());
}

TEST(PollNotices, EveryTextShipsInBothLanguagesWithItsPlaceholders) {
    const std::vector<int> texts{
        poll_text::kNoReply,          poll_text::kUnplugged,      poll_text::kPortBusy,
        poll_text::kNoPermission,     poll_text::kCannotOpen,     poll_text::kAnswering,
        poll_text::kCommandsReplaced, poll_text::kCommandsFailed, poll_text::kLogNotServed,
        poll_text::kFirstAnswer,      poll_text::kNoRs485Mode};
    for (const char* language : {"English", "Italiano"}) {
        i18n::LanguageTable table;
        test::TestFolder empty;
        ASSERT_EQ(LoadMonitorLanguage(table, empty.path(), QString::fromLatin1(language),
                                      test::ResourcesFolder()),
                  std::nullopt);
        EXPECT_FALSE(table.lookupText(poll_text::kCodeMismatch).isEmpty());
        for (int text : texts) {
            EXPECT_TRUE(table.lookupText(text).contains(QStringLiteral("%2")))
                << language << " " << text;
            // Port conditions name the port; commands and logs only the panel.
            const bool namesPort = TellsCondition(text) || text == poll_text::kFirstAnswer;
            EXPECT_EQ(table.lookupText(text).contains(QStringLiteral("%1")), namesPort)
                << language << " " << text;
        }
    }
}

TEST(PollNotices, EachPortConditionButUnknownHasItsOwnText) {
    std::set<int> seen;
    for (PortCondition condition :
         {PortCondition::Answering, PortCondition::NoReply, PortCondition::Unplugged,
          PortCondition::PortBusy, PortCondition::NoPermission, PortCondition::CannotOpen,
          PortCondition::NoRs485Mode}) {
        EXPECT_TRUE(seen.insert(NoticeTextOf(condition)).second);
        EXPECT_TRUE(TellsCondition(NoticeTextOf(condition)));
    }
    EXPECT_EQ(NoticeTextOf(PortCondition::Unknown), 0);
    for (const int other : {poll_text::kCommandsReplaced, poll_text::kCommandsFailed,
                            poll_text::kLogNotServed, poll_text::kCodeMismatch, 0})
        EXPECT_FALSE(TellsCondition(other)) << other;
}

TEST(PollNotices, IsNewsLeavesOutTheFirstAnswerAndNonChanges) {
    struct Case {
        PortCondition before, after;
        bool news;
    };
    for (const Case& c : {Case{PortCondition::Unknown, PortCondition::Answering, false},
                          Case{PortCondition::NoReply, PortCondition::Answering, true},
                          Case{PortCondition::Unplugged, PortCondition::Answering, true},
                          Case{PortCondition::Answering, PortCondition::NoReply, true},
                          Case{PortCondition::Unknown, PortCondition::PortBusy, true},
                          Case{PortCondition::NoReply, PortCondition::NoReply, false},
                          Case{PortCondition::Answering, PortCondition::Unknown, false}})
        EXPECT_EQ(IsNews(c.before, c.after), c.news)
            << ConditionName(c.before) << " -> " << ConditionName(c.after);
}

TEST(PollNotices, AChangeOfConditionIsToldWithTheFirstAnswerApart) {
    EXPECT_EQ(LinkChangeText(PortCondition::Unknown, PortCondition::Answering),
              poll_text::kFirstAnswer);
    EXPECT_EQ(LinkChangeText(PortCondition::NoReply, PortCondition::Answering),
              poll_text::kAnswering);
    EXPECT_EQ(LinkChangeText(PortCondition::Answering, PortCondition::NoReply),
              poll_text::kNoReply);
    EXPECT_EQ(LinkChangeText(PortCondition::Unknown, PortCondition::PortBusy),
              poll_text::kPortBusy);
    std::set<std::string> names;
    for (PortCondition condition :
         {PortCondition::Unknown, PortCondition::Answering, PortCondition::NoReply,
          PortCondition::Unplugged, PortCondition::PortBusy, PortCondition::NoPermission,
          PortCondition::CannotOpen, PortCondition::NoRs485Mode})
        EXPECT_TRUE(names.insert(ConditionName(condition)).second) << ConditionName(condition);
}

}  // namespace
}  // namespace talvo::monitor
