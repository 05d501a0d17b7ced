#include "panelsim/FrameParser.h"

#include <gtest/gtest.h>

#include <vector>

namespace talvo::panelsim {
namespace {

std::vector<Request> feed(FrameParser& parser, const std::vector<std::uint8_t>& bytes) {
    std::vector<Request> requests;
    for (std::uint8_t byte : bytes)
        if (auto request = parser.push(byte)) requests.push_back(*request);
    return requests;
}

TEST(FrameParser, ReadHeaderIsARequestOfItsOwn) {
    FrameParser parser;
    const auto requests = feed(parser, {0xF0, 0x01, 0x80, 0x01, 0x00, 0x72});
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].isRead);
    EXPECT_EQ(requests[0].address, 0x8001);
    EXPECT_EQ(requests[0].count, 2);
    EXPECT_FALSE(parser.midFrame());
}

TEST(FrameParser, WriteWaitsForItsDataAndChecksum) {
    FrameParser parser;
    EXPECT_TRUE(feed(parser, {0x0F, 0x48, 0x00, 0x02, 0x00, 0x59, 0x80, 0x90}).empty());
    EXPECT_TRUE(parser.midFrame());
    const auto requests = feed(parser, {0x05, 0x15});
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(requests[0].isRead);
    EXPECT_EQ(requests[0].data, (std::vector<std::uint8_t>{0x80, 0x90, 0x05}));
    EXPECT_TRUE(requests[0].dataChecksumOk);
}

TEST(FrameParser, WriteWithAWrongDataChecksumIsMarked) {
    FrameParser parser;
    const auto requests = feed(parser, {0x0F, 0x00, 0x00, 0x00, 0x00, 0x0F, 0x07, 0x08});
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(requests[0].dataChecksumOk);
}

TEST(FrameParser, FindsTheFrameBehindNoiseAndBrokenHeaders) {
    FrameParser parser;
    // Noise, then a header with a wrong checksum whose tail is noise too,
    // then a good read header.
    const auto requests = feed(parser, {0x13, 0x37, 0xF0, 0x00, 0x00, 0x00, 0x00, 0x99, 0x0F, 0x22,
                                        0xF0, 0x30, 0x00, 0x01, 0x00, 0x21});
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].address, 0x0030);
    EXPECT_EQ(requests[0].count, 2);
}

TEST(FrameParser, ResetDropsAHalfReceivedWrite) {
    FrameParser parser;
    feed(parser, {0x0F, 0x10, 0x00, 0x03, 0x00, 0x22, 0x01});
    parser.reset();
    const auto requests = feed(parser, {0xF0, 0x10, 0x00, 0x00, 0x00, 0x00});
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].isRead);
}

}  // namespace
}  // namespace talvo::panelsim
