#include "common/helpers/TextHelpers.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

TEST(SetBit, SetsAndClearsOneBitAndReturnsTheNewByte) {
    std::uint8_t value = 0b1000'0001;
    EXPECT_EQ(SetBit(value, 3, true), 0b1000'1001);
    EXPECT_EQ(value, 0b1000'1001);
    EXPECT_EQ(SetBit(value, 7, false), 0b0000'1001);
    EXPECT_EQ(SetBit(value, 0, true), 0b0000'1001);  // already set
    EXPECT_EQ(SetBit(value, 8, true), 0b0000'1001);  // outside the byte
}

TEST(TestBit, ReadsBitsZeroToThirtyOne) {
    EXPECT_TRUE(TestBit(0x8000'0000LL, 31));
    EXPECT_FALSE(TestBit(0x8000'0000LL, 30));
    EXPECT_TRUE(TestBit(-1, 0));
    EXPECT_FALSE(TestBit(0x1'0000'0000LL, 32));
    EXPECT_FALSE(TestBit(5, -1));
}

TEST(SplitNibbles, GivesHighAndLowFourBits) {
    const Nibbles n = SplitNibbles(0x1A);
    EXPECT_EQ(n.high, 0x1);
    EXPECT_EQ(n.low, 0xA);
}

struct PadCase {
    const char* text;
    int width;
    char fill;
    const char* left;
    const char* right;
};

class Padding : public ::testing::TestWithParam<PadCase> {};

TEST_P(Padding, FillsUpToTheWidthAndLeavesLongerTextAlone) {
    const PadCase& c = GetParam();
    const QChar fill = QLatin1Char(c.fill);
    EXPECT_EQ(PadLeft(QString::fromLatin1(c.text), c.width, fill), QString::fromLatin1(c.left));
    EXPECT_EQ(PadRight(QString::fromLatin1(c.text), c.width, fill), QString::fromLatin1(c.right));
}

INSTANTIATE_TEST_SUITE_P(Cases, Padding,
                         ::testing::Values(PadCase{"7", 4, '0', "0007", "7000"},
                                           PadCase{"98765", 4, '0', "98765", "98765"},
                                           PadCase{"abcd", 4, ' ', "abcd", "abcd"},
                                           PadCase{"", 3, '*', "***", "***"},
                                           PadCase{"x", 0, '0', "x", "x"}));

TEST(TrimSpaces, RemovesBlanksOnlyAndKeepsTabs) {
    EXPECT_EQ(TrimSpaces(QStringLiteral("  a b  ")), QStringLiteral("a b"));
    EXPECT_EQ(TrimSpaces(QStringLiteral("\tx\t")), QStringLiteral("\tx\t"));
    EXPECT_EQ(TrimSpaces(QStringLiteral(" \tx ")), QStringLiteral("\tx"));
    EXPECT_EQ(TrimSpaces(QStringLiteral("    ")), QString());
    EXPECT_EQ(TrimSpaces(QString()), QString());
}

TEST(StripMenuChars, RemovesAmpersandsAndDots) {
    EXPECT_EQ(StripMenuChars(QStringLiteral("&Save as...")), QStringLiteral("Save as"));
    EXPECT_EQ(StripMenuChars(QStringLiteral("&&")), QString());
}

TEST(CentrePad, PutsEqualFillOnBothSidesThenCutsToWidth) {
    EXPECT_EQ(CentrePad(QStringLiteral("ab"), 7, QLatin1Char('*')), QStringLiteral("**ab**"));
    EXPECT_EQ(CentrePad(QStringLiteral("  ab "), 6, QLatin1Char('-')), QStringLiteral("--ab--"));
    EXPECT_EQ(CentrePad(QStringLiteral("abcdef"), 4, QLatin1Char(' ')), QStringLiteral("abcd"));
}

struct JoinCase {
    const char* folder;
    const char* name;
    const char* joined;
};

class JoinPathCases : public ::testing::TestWithParam<JoinCase> {};

TEST_P(JoinPathCases, AddsABackslashOnlyWhenNeitherSideHasOne) {
    const JoinCase& c = GetParam();
    EXPECT_EQ(JoinPath(QString::fromLatin1(c.folder), QString::fromLatin1(c.name)),
              QString::fromLatin1(c.joined));
}

INSTANTIATE_TEST_SUITE_P(Cases, JoinPathCases,
                         ::testing::Values(JoinCase{"C:\\DATA\\", "\\X", "C:\\DATA\\\\X"},
                                           JoinCase{"C:\\DATA", "X", "C:\\DATA\\X"},
                                           JoinCase{"C:\\DATA", "", "C:\\DATA\\"},
                                           JoinCase{"C:\\DATA\\", "X", "C:\\DATA\\X"},
                                           JoinCase{"C:\\DATA", "\\X", "C:\\DATA\\X"}));

TEST(IsPlainName, AcceptsOnlyASingleFolderOrFileName) {
    EXPECT_TRUE(IsPlainName(QStringLiteral("English")));
    EXPECT_TRUE(IsPlainName(QStringLiteral("English.500")));
    EXPECT_TRUE(IsPlainName(QStringLiteral("..hidden")));
    for (const char* bad : {"", ".", "..", "..\\x", "a/b", "a\\b", "/etc", "C:x"})
        EXPECT_FALSE(IsPlainName(QString::fromLatin1(bad))) << bad;
    EXPECT_FALSE(IsPlainName(QString(QChar(0))));
}

TEST(CentredOffset, RoundsTowardZero) {
    EXPECT_EQ(CentredOffset(101, 50), 25);
    EXPECT_EQ(CentredOffset(100, 50), 25);
    EXPECT_EQ(CentredOffset(50, 101), -25);
}

}  // namespace
}  // namespace talvo
