#include "tests/support/RecordingProgressSink.h"
#include "tests/support/link/SimulatedLine.h"

#include "common/link/Protocol.h"

#include <gtest/gtest.h>

#include <vector>

namespace talvo {
namespace {

using Blocks = std::vector<std::pair<std::uint16_t, int>>;  // address, count

struct SplitCase {
    const char* name;
    bool isRead;
    std::uint8_t panelType;
    std::uint16_t address;
    int count;
    Blocks expected;
};

class RangeSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(RangeSplit, SendsTheExpectedBlocksAndReportsEach) {
    const SplitCase& c = GetParam();
    test::LinkFixture fixture;
    test::RecordingProgressSink progress;
    fixture.params.progress = &progress;
    fixture.params.TipoCentrale = c.panelType;
    fixture.open();

    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(c.count));
    for (std::size_t i = 0; i < buffer.size(); ++i) buffer[i] = static_cast<std::uint8_t>(i + 1);
    const bool ok =
        c.isRead ? link::ReadRange(c.address, c.count, buffer, fixture.port, fixture.params)
                 : link::WriteRange(c.address, c.count, buffer, fixture.port, fixture.params);
    ASSERT_TRUE(ok);

    Blocks seen;
    for (const auto& exchange : fixture.line().exchanges()) {
        EXPECT_EQ(exchange.isRead, c.isRead);
        seen.emplace_back(exchange.address, exchange.count);
    }
    EXPECT_EQ(seen, c.expected);

    std::vector<int> advances;
    for (const auto& message : progress.messages())
        if (message.action == ProgressAction::Advance) advances.push_back(message.value);
    std::vector<int> lengths;
    for (const auto& block : c.expected) lengths.push_back(block.second);
    EXPECT_EQ(advances, lengths);
}

INSTANTIATE_TEST_SUITE_P(
    Protocol, RangeSplit,
    ::testing::Values(SplitCase{"Read20On8Zones",
                                true,
                                panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24),
                                0x0000,
                                20,
                                {{0x0000, 16}, {0x0010, 4}}},
                      SplitCase{"Read20On4Zones",
                                true,
                                panel::PanelTypeByte(panel::PanelTypeCode::Talvo4),
                                0x0000,
                                20,
                                {{0x0000, 8}, {0x0008, 8}, {0x0010, 4}}},
                      SplitCase{"Read20On2Zones",
                                true,
                                panel::PanelTypeByte(panel::PanelTypeCode::Talvo2),
                                0x0000,
                                20,
                                {{0x0000, 8}, {0x0008, 8}, {0x0010, 4}}},
                      SplitCase{"Read10AtMailbox",
                                true,
                                panel::PanelTypeByte(panel::PanelTypeCode::Talvo4),
                                0x8002,
                                10,
                                {{0x8002, 10}}},
                      SplitCase{"Read9Readings",
                                true,
                                panel::PanelTypeByte(panel::PanelTypeCode::Talvo2),
                                0x8003,
                                9,
                                {{0x8003, 9}}},
                      // Only the start address earns the mailbox's 18: the rest is memory-sized.
                      SplitCase{"Read20AtMailbox",
                                true,
                                panel::PanelTypeByte(panel::PanelTypeCode::Talvo4),
                                0x8002,
                                20,
                                {{0x8002, 18}, {0x8014, 2}}},
                      SplitCase{"Write8AtMailbox2Zones",
                                false,
                                panel::PanelTypeByte(panel::PanelTypeCode::Talvo2),
                                0x8002,
                                8,
                                {{0x8002, 8}}},
                      SplitCase{"Write8AtMailbox8Zones",
                                false,
                                panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24),
                                0x8002,
                                8,
                                {{0x8002, 8}}},
                      SplitCase{"Write4Clock",
                                false,
                                panel::PanelTypeByte(panel::PanelTypeCode::Talvo4),
                                0x8000,
                                4,
                                {{0x8000, 4}}},
                      SplitCase{"Write20AtMailboxOneBlock",
                                false,
                                panel::PanelTypeByte(panel::PanelTypeCode::Talvo4),
                                0x8002,
                                20,
                                {{0x8002, 20}}},
                      SplitCase{"Write48On8Zones",
                                false,
                                panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24),
                                0x0000,
                                48,
                                {{0x0000, 16}, {0x0010, 16}, {0x0020, 16}}},
                      SplitCase{"Write12On4Zones",
                                false,
                                panel::PanelTypeByte(panel::PanelTypeCode::Talvo4),
                                0x0040,
                                12,
                                {{0x0040, 8}, {0x0048, 4}}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(RangeSplit, DataArriveInPlaceAcrossBlocks) {
    test::LinkFixture fixture;
    fixture.params.TipoCentrale = panel::PanelTypeByte(panel::PanelTypeCode::Talvo4);
    fixture.open();
    std::vector<std::uint8_t> written(21);
    for (std::size_t i = 0; i < written.size(); ++i)
        written[i] = static_cast<std::uint8_t>(0xA0 + i);
    ASSERT_TRUE(link::WriteRange(0x0100, 21, written, fixture.port, fixture.params));
    std::vector<std::uint8_t> read(21);
    ASSERT_TRUE(link::ReadRange(0x0100, 21, read, fixture.port, fixture.params));
    EXPECT_EQ(read, written);
}

TEST(CommandAddress, ReadSucceedsAtOnceWithoutWaiting) {
    test::LinkFixture fixture;
    fixture.open();
    std::array<std::uint8_t, 8> data{};
    ASSERT_TRUE(link::ReadBlock(0xB280, 8, fixture.port, data, fixture.params));
    EXPECT_EQ(fixture.clock.elapsed(), Clock::Duration(0));
    EXPECT_TRUE(fixture.clock.sleeps().empty());
    EXPECT_EQ(fixture.line().written().size(), 6u);
}

TEST(CommandAddress, WriteFrom0xB020SucceedsAtOnce) {
    test::LinkFixture fixture;
    fixture.open();
    const std::array<std::uint8_t, 8> data{1, 2, 3, 4, 5, 6, 7, 8};
    ASSERT_TRUE(link::WriteBlock(0xB020, 8, data, fixture.port, fixture.params));
    EXPECT_EQ(fixture.clock.elapsed(), Clock::Duration(0));
    EXPECT_EQ(fixture.line().written().size(), 6u + 8u + 1u);
}

TEST(CommandAddress, WriteBelow0xB020StillAwaitsAnEcho) {
    // The panel never echoes command addresses, so this write times out.
    test::LinkFixture fixture;
    fixture.params.Retry = 1;
    fixture.open();
    const std::array<std::uint8_t, 1> data{1};
    EXPECT_FALSE(link::WriteBlock(0xB010, 1, data, fixture.port, fixture.params));
    EXPECT_EQ(fixture.clock.elapsed(), std::chrono::seconds(5));
}

}  // namespace
}  // namespace talvo
