#include "common/transfer/operations/KeypadText.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

struct FieldCase {
    const char* line;
    const char* sent;  // what the keypad receives, blanks as '.'
};

class KeypadField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(KeypadField, LineGivesTheFieldTheKeypadReceives) {
    const FieldCase c = GetParam();
    const transfer::KeypadLine line = transfer::ParseKeypadLine(QString::fromLatin1(c.line));
    ASSERT_FALSE(line.comment);
    QString sent = transfer::KeypadFieldText(line.alignment, line.width, line.text);
    sent.replace(QLatin1Char(' '), QLatin1Char('.'));
    EXPECT_EQ(sent, QString::fromLatin1(c.sent)) << c.line;
}

INSTANTIATE_TEST_SUITE_P(
    Alignments, KeypadField,
    ::testing::Values(FieldCase{"C10ABCD", "...ABCD..."},        // 3 blanks each side
                      FieldCase{"C09  ABCD ", "..ABCD..."},      // trimmed; odd: one more after
                      FieldCase{"C04ABCDEFG", "ABCD"},           // longer: cut to W
                      FieldCase{"L08Fire", "Fire...."},          //
                      FieldCase{"R08Fire", "....Fire"},          //
                      FieldCase{"R03Fire", "Fir"},               // first W characters
                      FieldCase{"X06ab", "ab...."},              // other letter: blanks after
                      FieldCase{"Lxxmenu", "menu............"},  // no number: width 16
                      FieldCase{"L20Twenty wide text!", "Twenty.wide.text"}));  // at most 16

TEST(KeypadLineParse, CommentsAndZoneLines) {
    EXPECT_TRUE(transfer::ParseKeypadLine(QStringLiteral("// heading")).comment);
    EXPECT_FALSE(transfer::ParseKeypadLine(QStringLiteral("/ not a comment")).comment);
    EXPECT_FALSE(transfer::ZoneOfKeypadLine(1).has_value());
    EXPECT_EQ(transfer::ZoneOfKeypadLine(2), 0);
    EXPECT_EQ(transfer::ZoneOfKeypadLine(25), 23);
    EXPECT_FALSE(transfer::ZoneOfKeypadLine(26).has_value());
}

}  // namespace
}  // namespace talvo
