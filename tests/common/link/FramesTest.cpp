#include "tests/support/link/SimulatedLine.h"

#include "common/link/Frames.h"
#include "common/link/Protocol.h"

#include <gtest/gtest.h>

#include <vector>

namespace talvo {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct HeaderCase {
    link::FrameCommand command;
    std::uint16_t address;
    int count;
    Bytes expected;
};

class HeaderBytes : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderBytes, AreCommandAddressLastOffsetAndSum) {
    const HeaderCase& c = GetParam();
    const link::FrameHeader header = link::BuildHeader(c.command, c.address, c.count);
    EXPECT_EQ(Bytes(header.begin(), header.end()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, HeaderBytes,
    ::testing::Values(
        HeaderCase{link::FrameCommand::Read, 0x8001, 2, {0xF0, 0x01, 0x80, 0x01, 0x00, 0x72}},
        HeaderCase{link::FrameCommand::Read, 0x0000, 44, {0xF0, 0x00, 0x00, 0x2B, 0x00, 0x1B}},
        HeaderCase{link::FrameCommand::Read, 0x8000, 4, {0xF0, 0x00, 0x80, 0x03, 0x00, 0x73}},
        HeaderCase{link::FrameCommand::Write, 0x002C, 8, {0x0F, 0x2C, 0x00, 0x07, 0x00, 0x42}},
        HeaderCase{link::FrameCommand::Write, 0x0000, 1, {0x0F, 0x00, 0x00, 0x00, 0x00, 0x0F}},
        // A long write: the last offset needs its high byte.
        HeaderCase{link::FrameCommand::Write, 0x00D4, 6000, {0x0F, 0xD4, 0x00, 0x6F, 0x17, 0x69}}));

TEST(EchoMatch, FoldsAsciiLettersOnly) {
    const link::FrameHeader header{0xF0, 0x41, 0x80, 0x0F, 0x00, 0x00};
    const Bytes same(header.begin(), header.end());
    Bytes lowerCase = same;
    lowerCase[1] = 0x61;  // 'a' against 'A'
    Bytes other = same;
    other[1] = 0x42;
    Bytes nonLetter = same;
    nonLetter[2] = 0xA0;  // 0x80 + 0x20 is no letter: no folding
    EXPECT_TRUE(link::EchoMatches(same, header));
    EXPECT_TRUE(link::EchoMatches(lowerCase, header));
    EXPECT_FALSE(link::EchoMatches(other, header));
    EXPECT_FALSE(link::EchoMatches(nonLetter, header));
    EXPECT_FALSE(link::EchoMatches(std::span(same).first(5), header));
}

TEST(WireBytes, ReadBlockSendsTheHeaderOnly) {
    test::LinkFixture fixture;
    fixture.open();
    fixture.panel->state().memory[0x30] = 0x11;
    fixture.panel->state().memory[0x31] = 0x22;
    std::array<std::uint8_t, 2> data{};
    ASSERT_TRUE(link::ReadBlock(0x0030, 2, fixture.port, data, fixture.params));
    EXPECT_EQ(fixture.line().written(), (Bytes{0xF0, 0x30, 0x00, 0x01, 0x00, 0x21}));
    EXPECT_EQ(data, (std::array<std::uint8_t, 2>{0x11, 0x22}));
}

TEST(WireBytes, WriteBlockSendsHeaderDataAndDataSum) {
    test::LinkFixture fixture;
    fixture.open();
    const Bytes data{0x80, 0x90, 0x05};
    ASSERT_TRUE(link::WriteBlock(0x0048, 3, data, fixture.port, fixture.params));
    EXPECT_EQ(fixture.line().written(),
              (Bytes{0x0F, 0x48, 0x00, 0x02, 0x00, 0x59, 0x80, 0x90, 0x05, 0x15}));
    EXPECT_EQ(fixture.panel->state().memory[0x4A], 0x05);
}

}  // namespace
}  // namespace talvo
