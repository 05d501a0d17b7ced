#include "common/i18n/LanguageTable.h"

#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

#include <optional>

namespace talvo {
namespace {

// Loads `content` as a language file and returns the table.
i18n::LanguageTable Load(const QByteArray& content) {
    test::TestFolder folder;
    folder.write("T.ln5", content);
    i18n::LanguageTable table;
    QString error;
    EXPECT_TRUE(table.loadFile(folder.file("T.ln5"), &error)) << error.toStdString();
    return table;
}

TEST(LanguageTable, FindsEveryEntryWhereverItStandsInTheFile) {
    QByteArray content = "Heading line\r\n";
    for (int n = 10999; n >= 10000; n -= 7)
        content += QByteArray::number(n) + "=text " + QByteArray::number(n) + "\r\n";
    const i18n::LanguageTable table = Load(content);
    for (int n = 10999; n >= 10000; n -= 7)
        EXPECT_EQ(table.lookupText(n), QStringLiteral("text %1").arg(n)) << n;
    EXPECT_EQ(table.lookupText(10998), QString());
}

struct LookupCase {
    const char* name;
    int number;
    const char* expected;
};

class LookupEdgeCases : public ::testing::TestWithParam<LookupCase> {};

const QByteArray kEdgeFile =
    "Console texts\r\n"
    "\r\n"
    "title=not a number\r\n"
    "10001=a=b = c\r\n"
    "10002 =trailing space key\r\n"
    " 10003=leading space key\r\n"
    "10004=\r\n"
    "10005=  keeps blanks  \r\n"
    "00000=zero key\r\n"
    "10006=lf only\n"
    "10007=last line without terminator";

TEST_P(LookupEdgeCases, GivesTheTextAfterTheFirstEqualsOrNothing) {
    static const i18n::LanguageTable table = Load(kEdgeFile);
    const LookupCase& c = GetParam();
    EXPECT_EQ(table.lookupText(c.number), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LookupEdgeCases,
    ::testing::Values(
        LookupCase{"TextWithEquals", 10001, "a=b = c"},
        LookupCase{"KeyWithTrailingSpace", 10002, ""}, LookupCase{"KeyWithLeadingSpace", 10003, ""},
        LookupCase{"EmptyText", 10004, ""}, LookupCase{"TextNotTrimmed", 10005, "  keeps blanks  "},
        LookupCase{"ZeroIsNoEntry", 0, ""}, LookupCase{"LoneLineFeed", 10006, "lf only"},
        LookupCase{"LastLine", 10007, "last line without terminator"},
        LookupCase{"Absent", 10999, ""}, LookupCase{"Negative", -1, ""}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(LanguageTable, DuplicateNumberGivesTheFirstOfItsTexts) {
    const i18n::LanguageTable table = Load("10010=first\r\n10010=second\r\n");
    EXPECT_EQ(table.lookupText(10010), QStringLiteral("first"));
}

// The monitor's format: five columns of number, one separator, the text.
const QByteArray kFixedColumnsFile =
    "Monitor texts\r\n"
    "00164 Monitor\r\n"
    "00164 Second monitor\r\n"
    "  159 Settings\r\n"
    "00165=Exit with any separator\r\n"
    "183  Save\r\n"
    "00203 \r\n"
    "00178\r\n"
    "00000 zero\r\n"
    "0 1 5 blank inside\r\n"
    "-0150 sign\r\n"
    "00160\tTab separator keeps the rest\r\n"
    "00161 Citt\xe0 \r\n"
    "12345678 wide number";

struct FixedColumnsCase {
    const char* name;
    int number;
    std::optional<const char*> expected;
};

class FixedColumnsCases : public ::testing::TestWithParam<FixedColumnsCase> {};

TEST_P(FixedColumnsCases, ReadsNumberFromTheFirstFiveColumnsAndTextFromTheSeventh) {
    static const i18n::LanguageTable table = [] {
        test::TestFolder folder;
        folder.write("T.ln6", kFixedColumnsFile);
        i18n::LanguageTable loaded;
        EXPECT_TRUE(
            loaded.loadFile(folder.file("T.ln6"), nullptr, i18n::LanguageFileFormat::FixedColumns));
        return loaded;
    }();
    const FixedColumnsCase& c = GetParam();
    const std::optional<QString> text = table.findText(c.number);
    ASSERT_EQ(text.has_value(), c.expected.has_value());
    if (c.expected) {
        EXPECT_EQ(*text, QString::fromUtf8(*c.expected));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedColumnsCases,
    ::testing::Values(FixedColumnsCase{"ZeroPadded", 164, "Monitor"},
                      FixedColumnsCase{"RightAlignedWithBlanks", 159, "Settings"},
                      FixedColumnsCase{"AnySeparatorIsSkipped", 165, "Exit with any separator"},
                      FixedColumnsCase{"LeftAlignedIsNoNumber", 183, std::nullopt},
                      FixedColumnsCase{"SeparatorOnlyGivesEmptyText", 203, ""},
                      FixedColumnsCase{"NumberOnlyGivesEmptyText", 178, ""},
                      FixedColumnsCase{"ZeroIsNoEntry", 0, std::nullopt},
                      FixedColumnsCase{"BlankInsideIsNoNumber", 15, std::nullopt},
                      FixedColumnsCase{"SignIsNoNumber", 150, std::nullopt},
                      FixedColumnsCase{"TabSeparator", 160, "Tab separator keeps the rest"},
                      FixedColumnsCase{"TextKeepsTrailingBlankAnd1252", 161, "Citt\u00e0 "},
                      FixedColumnsCase{"OnlyFiveColumnsAreTheNumber", 12345, "78 wide number"},
                      FixedColumnsCase{"Absent", 999, std::nullopt}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(LanguageTable, NumbersOfOtherWidthsStayFindable) {
    const i18n::LanguageTable table =
        Load("7=short\r\n123456=long\r\n10000=five\r\n0042=padded\r\n");
    EXPECT_EQ(table.lookupText(7), QStringLiteral("short"));
    EXPECT_EQ(table.lookupText(123456), QStringLiteral("long"));
    EXPECT_EQ(table.lookupText(10000), QStringLiteral("five"));
    EXPECT_EQ(table.lookupText(42), QStringLiteral("padded"));
}

TEST(LanguageTable, ReadsWindows1252AndUtf8Files) {
    EXPECT_EQ(Load("10001=Citt\xe0\r\n").lookupText(10001), QStringLiteral("Citt\u00e0"));
    EXPECT_EQ(Load("10001=Citt\xc3\xa0\r\n").lookupText(10001), QStringLiteral("Citt\u00e0"));
}

TEST(LanguageTable, MissingFileLeavesTheTableEmptyAndSaysWhy) {
    i18n::LanguageTable table = Load("10001=old\r\n");
    ASSERT_FALSE(table.isEmpty());
    QString error;
    EXPECT_FALSE(table.loadFile(QStringLiteral("/nonexistent/X/X.ln5"), &error));
    EXPECT_TRUE(table.isEmpty());
    EXPECT_EQ(table.lookupText(10001), QString());
    EXPECT_TRUE(error.contains(QStringLiteral("X.ln5"))) << error.toStdString();
}

TEST(LanguageTable, BackslashPathFindsTheFileWithoutRegardToCase) {
    test::TestFolder folder;
    folder.write("LANGUAGE/English/English.ln5", "10000=File\r\n");
    i18n::LanguageTable table;
    EXPECT_TRUE(table.loadFile(folder.path() + QStringLiteral("\\language\\ENGLISH\\english.LN5")));
    EXPECT_EQ(table.lookupText(10000), QStringLiteral("File"));
}

TEST(LanguageTable, ShippedFilesHoldTheConsoleCoreTexts) {
    for (const char* language : {"English", "Italiano"}) {
        i18n::LanguageTable table;
        const QString name = QString::fromLatin1(language);
        ASSERT_TRUE(table.loadFile(test::ResourcesFolder() + QStringLiteral("/language/") + name +
                                   QLatin1Char('/') + name + QStringLiteral(".ln5")))
            << language;
        for (const int n : {10000, 10001, 10002, 10003, 10487, 10010, 10019, 10022, 10024,
                            10025, 10026, 10028, 10029, 10041, 10100, 10110, 10200, 10205,
                            10209, 10215, 10216, 10312, 10480, 10488, 10489})
            EXPECT_FALSE(table.lookupText(n).isEmpty()) << language << " " << n;
    }
}

}  // namespace
}  // namespace talvo
