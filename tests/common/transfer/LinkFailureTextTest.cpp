#include "common/transfer/LinkFailureText.h"

#include "tests/support/link/SimulatedLine.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

using Kind = link::LinkFailure::Kind;

struct WordingCase {
    link::LinkFailure failure;
    const char* text;
};

class LinkFailureWordingTable : public ::testing::TestWithParam<WordingCase> {};

TEST_P(LinkFailureWordingTable, WordsEachFailureWithItsOwnText) {
    EXPECT_EQ(transfer::LinkFailureText(GetParam().failure, test::NumberedText),
              QString::fromLatin1(GetParam().text));
    EXPECT_EQ(transfer::LinkFailureWording(test::NumberedText)(GetParam().failure),
              QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    LinkFailureText, LinkFailureWordingTable,
    ::testing::Values(WordingCase{{Kind::ReadFailed, 0x8001}, "T10209 T10211: [$8001]"},
                      WordingCase{{Kind::WriteFailed, 0xb2c8}, "T10210 T10211: [$B2C8]"},
                      WordingCase{{Kind::WriteFailed, 0x000A}, "T10210 T10211: [$000A]"},
                      WordingCase{{Kind::PortUnavailable, 0}, "T10205"},
                      WordingCase{{Kind::UnsupportedRelease, 0x8001}, "T10212"},
                      WordingCase{{Kind::ModelDiffers, 0x8001}, "T10213"}));

TEST(LinkFailureText, WordingWithoutATextTableIsEmpty) {
    EXPECT_TRUE(transfer::LinkFailureWording({})({Kind::ReadFailed, 0x8001}).isEmpty());
}

}  // namespace
}  // namespace talvo
