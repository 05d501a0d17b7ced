#include "tests/common/monitor/poll/PollFixture.h"

#include <gtest/gtest.h>

namespace talvo::test {
namespace {

using monitor::PortState;
namespace poll_text = monitor::poll_text;

constexpr std::uint8_t kWrite = 0x0F;

monitor::KeyBytes PanelKeys(std::uint8_t bits) {
    monitor::KeyBytes keys{};
    keys[6] = bits;
    return keys;
}

// Panel 0 on COM1 shown in the mimic, its status read once.
struct CommandFixture : PollFixture {
    CommandFixture() : panel(monitor(0, 1)) {
        flags.ViewPanel = 0;
        ticks(2);
    }
    bool sequenceOver() {
        const auto state = poller->slot(0).state;
        return !poller->commands().waiting().pending() && !poller->slot(0).inFlight &&
               (state == PortState::Idle || state == PortState::AwaitStatus);
    }
    FakeRs485Panel& panel;
};

TEST(PollerCommands, TheRightCodeLetsTheKeysThroughAndTriggersThePanel) {
    CommandFixture fixture;
    fixture.poller->pressKeys(0, PanelKeys(0x01));  // silence
    ASSERT_GE(fixture.ticksUntil([&] { return !fixture.panel.commands.empty(); }, 40), 0);
    fixture.ticks(2);
    ASSERT_EQ(fixture.panel.commands.size(), 1u);
    EXPECT_EQ(fixture.panel.commands[0].keys, PanelKeys(0x01));
    EXPECT_FALSE(fixture.panel.commands[0].evacuate);
    // The status reads between the steps left out.
    std::vector<std::vector<std::uint8_t>> frames;
    for (const auto& frame : fixture.panel.frames)
        if (frame[0] != 0xF0 || frame[1] != 0x00 || frame[2] != 0x00) frames.push_back(frame);
    const auto code = std::find(frames.begin(), frames.end(),
                                std::vector<std::uint8_t>{0xF0, 0x00, 0x80, 0x03, 0x00, 0x73});
    ASSERT_NE(code, frames.end());
    ASSERT_GE(frames.end() - code, 3);
    EXPECT_EQ(code[1], (std::vector<std::uint8_t>{0x0F, 0x2C, 0x00, 0x07, 0x00, 0x42, 0x01, 0x00,
                                                  0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x02}));
    EXPECT_EQ(code[2], (std::vector<std::uint8_t>{0x0F, 0x00, 0x00, 0x00, 0x00, 0x0F, 0x02, 0x02}));
    EXPECT_TRUE(fixture.poller->slot(0).ok);
    EXPECT_TRUE(fixture.sequenceOver());
    EXPECT_TRUE(fixture.notices().empty());
}

TEST(PollerCommands, EvacuationGoesWithTheTrigger) {
    CommandFixture fixture;
    fixture.poller->requestEvacuation(0);
    ASSERT_GE(fixture.ticksUntil([&] { return !fixture.panel.commands.empty(); }, 40), 0);
    EXPECT_TRUE(fixture.panel.commands[0].evacuate);
    EXPECT_EQ(fixture.panel.frames.back(),
              (std::vector<std::uint8_t>{0x0F, 0x00, 0x00, 0x00, 0x00, 0x0F, 0x1A, 0x1A}));
}

struct RefusedCase {
    const char* name;
    int l2Code;
    bool garbled;
    int text;
};

class CodeRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(CodeRefused, DropsTheCommandAndSaysWhyOnce) {
    CommandFixture fixture;
    fixture.panels[0].L2Code = GetParam().l2Code;
    if (GetParam().garbled) fixture.panel.badSumAt = {0x8000};
    fixture.poller->pressKeys(0, PanelKeys(0x08));  // reset
    fixture.ticks(40);
    EXPECT_EQ(fixture.panel.framesAt(kWrite, 0x002C), 0) << "nothing reached the mailbox";
    EXPECT_EQ(fixture.panel.framesAt(kWrite, 0x0000), 0);
    EXPECT_TRUE(fixture.panel.commands.empty());
    EXPECT_EQ(fixture.notices(), (std::vector<monitor::PollNotice>{{1, 1, GetParam().text}}));
    EXPECT_TRUE(fixture.sequenceOver());
    EXPECT_TRUE(fixture.poller->slot(0).ok) << "status polling goes on";
}

INSTANTIATE_TEST_SUITE_P(
    PollerCommands, CodeRefused,
    ::testing::Values(RefusedCase{"wrongCode", 5808, false, poll_text::kCodeMismatch},
                      RefusedCase{"digitsSwapped", 758, false, poll_text::kCodeMismatch},
                      RefusedCase{"garbledReply", 5807, true, poll_text::kCommandsFailed}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(PollerCommands, AWrongTriggerEchoIsAFailure) {
    CommandFixture fixture;
    fixture.panel.wrongTriggerEcho = true;
    fixture.poller->pressKeys(0, PanelKeys(0x02));
    fixture.ticks(24);
    EXPECT_EQ(fixture.noticesWith(poll_text::kCommandsFailed), 1);
    EXPECT_TRUE(fixture.sequenceOver());

    // The next key press starts afresh instead of repeating the failure.
    fixture.panel.wrongTriggerEcho = false;
    fixture.poller->pressKeys(0, PanelKeys(0x01));
    fixture.ticks(24);
    EXPECT_EQ(fixture.panel.commands.size(), 2u);
    EXPECT_EQ(fixture.panel.commands.back().keys, PanelKeys(0x01));
    EXPECT_EQ(fixture.noticesWith(poll_text::kCommandsFailed), 1);
}

TEST(PollerCommands, ChoosingAnotherPanelDropsTheKeysInsteadOfSendingThemThere) {
    CommandFixture fixture;
    FakeRs485Panel& other = fixture.monitor(1, 2);
    fixture.ticks(2);
    fixture.poller->pressKeys(0, PanelKeys(0x08));  // reset, for panel 1 in the tree
    fixture.flags.ViewPanel = 1;
    fixture.ticks(40);
    EXPECT_TRUE(fixture.panel.commands.empty());
    EXPECT_TRUE(other.commands.empty());
    EXPECT_EQ(other.framesAt(kWrite, 0x002C), 0);
    EXPECT_EQ(fixture.notices(),
              (std::vector<monitor::PollNotice>{{0, 1, poll_text::kCommandsReplaced}}));
}

TEST(PollerCommands, AFailedEvacuationDoesNotReachTheNextPanelChosen) {
    CommandFixture fixture;
    FakeRs485Panel& other = fixture.monitor(1, 2);
    fixture.ticks(2);
    fixture.panel.mute = true;
    fixture.poller->requestEvacuation(0);
    // A status read may be awaited first (6 s), then the code's reply (6 s).
    fixture.ticks(fixture.ticksIn(std::chrono::seconds(13)));
    EXPECT_EQ(fixture.noticesWith(poll_text::kCommandsFailed), 1);
    EXPECT_FALSE(fixture.poller->commands().waiting().pending());

    fixture.flags.ViewPanel = 1;
    fixture.ticks(40);
    EXPECT_TRUE(other.commands.empty());
    EXPECT_EQ(other.framesAt(kWrite, 0x0000), 0);
    EXPECT_EQ(fixture.noticesWith(poll_text::kCommandsFailed), 1) << "said once, not repeated";
    EXPECT_EQ(fixture.noticesWith(poll_text::kCodeMismatch), 0);
}

TEST(PollerCommands, KeysForAPanelThatLosesItsPortAreDropped) {
    CommandFixture fixture;
    fixture.poller->pressKeys(0, PanelKeys(0x01));
    fixture.ticks(2);  // the code request is out
    fixture.panels[0].Com = 0;
    fixture.poller->assignPorts(monitor::AssignPortSlots(fixture.panels));
    EXPECT_FALSE(fixture.poller->commands().waiting().pending());
    EXPECT_EQ(fixture.noticesWith(poll_text::kCommandsFailed), 1);
    EXPECT_FALSE(fixture.panel.lineOpen());
}

TEST(PollerCommands, AReopenCuttingASequenceShortSaysSo) {
    CommandFixture fixture;
    fixture.poller->pressKeys(0, PanelKeys(0x10));
    ASSERT_GE(fixture.ticksUntil([&] { return fixture.poller->slot(0).inFlight.has_value(); }, 20),
              0);
    fixture.poller->reopen(0);
    fixture.ticks(1);
    EXPECT_FALSE(fixture.poller->slot(0).inFlight);
    EXPECT_EQ(fixture.noticesWith(poll_text::kCommandsFailed), 1);
    fixture.ticks(2);
    EXPECT_TRUE(fixture.poller->slot(0).ok);
    EXPECT_EQ(fixture.panel.opens(), 2);
}

}  // namespace
}  // namespace talvo::test
