#include "console/log/LogLines.h"

#include <gtest/gtest.h>

namespace talvo::console {
namespace {

QString Text(int number) { return QStringLiteral("T%1").arg(number); }

TEST(LogLines, NumberedRowsWithFourDigitYearsAndTheirTime) {
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    const std::vector<LoggedEvent> events = {
        {0, 4, QDateTime(QDate(2005, 2, 1), QTime(14, 5))},
        {32, 12, QDateTime(QDate(2099, 12, 31), QTime(0, 0, 0))}};

    const auto read = LogLines(events, TimeShown::Minutes, Text, italian);
    ASSERT_EQ(read.size(), 2U);
    EXPECT_EQ(read[0].number, QStringLiteral("1"));
    EXPECT_EQ(read[0].date, QStringLiteral("01/02/2005"));
    EXPECT_EQ(read[0].time, QStringLiteral("14:05"));
    EXPECT_EQ(read[0].event, QStringLiteral("T10900 5"));
    EXPECT_EQ(read[1].number, QStringLiteral("2"));
    EXPECT_EQ(read[1].date, QStringLiteral("31/12/2099"));
    EXPECT_EQ(read[1].event, QStringLiteral("T10932 [T10478 1]"));

    const auto stored = LogLines(events, TimeShown::Seconds, Text, italian);
    EXPECT_EQ(stored[0].time, QStringLiteral("14:05:00"));
}

TEST(FourDigitYearDateFormat, EveryLocaleGetsAFullYear) {
    for (const QLocale& locale :
         {QLocale(QLocale::English, QLocale::UnitedStates),
          QLocale(QLocale::Italian, QLocale::Italy), QLocale(QLocale::German, QLocale::Germany)}) {
        const QString format = FourDigitYearDateFormat(locale);
        EXPECT_TRUE(format.contains(QStringLiteral("yyyy"))) << format.toStdString();
        EXPECT_FALSE(format.contains(QStringLiteral("yyyyy"))) << format.toStdString();
    }
}

}  // namespace
}  // namespace talvo::console
