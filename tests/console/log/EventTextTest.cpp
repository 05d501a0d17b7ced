#include "console/log/EventText.h"

#include <gtest/gtest.h>

namespace talvo::console {
namespace {

QString Text(int number) { return QStringLiteral("T%1").arg(number); }

struct EventCase {
    int code;
    int argument;
    const char* expected;
};

TEST(EventText, DetailByCode) {
    const EventCase cases[] = {
        {0, 0, "T10900 1"},
        {3, 22, "T10903 23"},
        {31, 4, "T10931 5"},
        {57, 0, "T10957 1"},
        {24, 0, "T10924 [T10035]"},
        {28, 1, "T10928 [T10036]"},
        {24, 2, "T10924"},
        {26, 0, "T10926 [T10037]"},
        {26, 1, "T10926 [T10038]"},
        {26, 7, "T10926"},
        {32, 0, "T10932 [T10974 1]"},
        {32, 1, "T10932 [T10974 2]"},
        {33, 2, "T10933 [T10975 1]"},
        {32, 3, "T10932 [T10975 2]"},
        {32, 4, "T10932 [T10976 1]"},
        {32, 7, "T10932 [T10976 4]"},
        {32, 8, "T10932 [T10477 1]"},
        {32, 12, "T10932 [T10478 1]"},
        {32, 16, "T10932"},
        {34, 0, "T10934 [T10974 1]"},
        {54, 9, "T10954 [T10974 10]"},
        {58, 0, "T10958 [T10976 1]"},
        {73, 15, "T10973 [T10976 16]"},
        {74, 3, "T10974"},
        {29, 3, "T10929"},
        {4, 3, "T10904"},
    };
    for (const EventCase& c : cases)
        EXPECT_EQ(EventText(static_cast<std::uint8_t>(c.code),
                            static_cast<std::uint8_t>(c.argument), Text),
                  QString::fromLatin1(c.expected))
            << c.code << "/" << c.argument;
}

TEST(EventText, ArgumentAtItsLargest) {
    EXPECT_EQ(EventText(0, 255, Text), QStringLiteral("T10900 256"));
    EXPECT_EQ(EventText(34, 255, Text), QStringLiteral("T10934 [T10974 256]"));
}

}  // namespace
}  // namespace talvo::console
