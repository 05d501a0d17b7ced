#include "common/i18n/LanguageLoading.h"

#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

TEST(LanguageFilePath, NamesTheFileAfterItsFolder) {
    EXPECT_EQ(
        i18n::LanguageFilePath(QStringLiteral("/inst\\LANGUAGE\\"), QStringLiteral("English")),
        QStringLiteral("/inst\\LANGUAGE\\English\\English.ln5"));
}

TEST(DetectLanguage, UsesTheSystemNameUpToTheBracketWhenItsFolderExists) {
    test::TestFolder inst;
    inst.write("LANGUAGE/Italiano/Italiano.ln5", "10000=File\r\n");
    const QString folder = inst.path() + QStringLiteral("\\LANGUAGE\\");
    const std::pair<const char*, const char*> cases[] = {
        {"Italiano (Italia)", "Italiano"},
        {"  Italiano  ", "Italiano"},
        {"italiano", "italiano"},  // the folder is found without regard to case
        {"Deutsch (Deutschland)", "English"},
        {"", "English"},
        {"..", "English"},
        {"Italiano/../Italiano", "English"},
    };
    for (const auto& [system, expected] : cases)
        EXPECT_EQ(i18n::DetectLanguage(folder, QString::fromLatin1(system)),
                  QString::fromLatin1(expected))
            << system;
}

TEST(DetectLanguage, KeepsAtMost40Characters) {
    test::TestFolder inst;
    const QString longName(45, QLatin1Char('x'));
    inst.write("LANGUAGE/" + longName.left(40).toLatin1() + "/x.ln5", "");
    EXPECT_EQ(i18n::DetectLanguage(inst.path() + QStringLiteral("/LANGUAGE/"), longName),
              longName.left(40));
}

TEST(LoadLanguage, LoadsTheLanguagesFileAndReplacesTheOldTable) {
    test::TestFolder inst;
    inst.write("LANGUAGE/English/English.ln5", "10000=File\r\n");
    inst.write("LANGUAGE/Italiano/Italiano.ln5", "10001=Programmazione\r\n");
    const QString folder = inst.path() + QStringLiteral("\\LANGUAGE\\");
    test::ScriptedDialogs dialogs;
    i18n::LanguageTable table;
    ASSERT_TRUE(i18n::LoadLanguage(table, folder, QStringLiteral("English"), dialogs));
    ASSERT_TRUE(i18n::LoadLanguage(table, folder, QStringLiteral("Italiano"), dialogs));
    EXPECT_EQ(table.lookupText(10000), QString());
    EXPECT_EQ(table.lookupText(10001), QStringLiteral("Programmazione"));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST(LoadLanguage, MissingFileOrPathLikeNameWarnsAndLeavesTheTableEmpty) {
    test::TestFolder inst;
    inst.write("LANGUAGE/English/English.ln5", "10000=File\r\n");
    inst.write("secret/secret.ln5", "10000=outside\r\n");
    const QString folder = inst.path() + QStringLiteral("\\LANGUAGE\\");
    for (const char* language : {"Klingon", "..\\secret", "../secret", ".."}) {
        test::ScriptedDialogs dialogs;
        i18n::LanguageTable table;
        ASSERT_TRUE(i18n::LoadLanguage(table, folder, QStringLiteral("English"), dialogs));
        EXPECT_FALSE(i18n::LoadLanguage(table, folder, QString::fromLatin1(language), dialogs));
        EXPECT_TRUE(table.isEmpty()) << language;
        ASSERT_EQ(dialogs.shown().size(), 1U) << language;
        EXPECT_EQ(dialogs.shown()[0].kind, MessageKind::Warning);
    }
}

TEST(LoadLanguageFile, ReadsTheFileOfItsKindInItsFormat) {
    test::TestFolder inst;
    inst.write("Language/English/English.ln5", "00164=console\r\n");
    inst.write("Language/English/English.ln6", "00164 monitor\r\n");
    const QString folder = inst.path() + QStringLiteral("/Language");
    i18n::LanguageTable table;
    EXPECT_EQ(i18n::LoadLanguageFile(table, folder, QStringLiteral("English"),
                                     i18n::MonitorLanguageFile()),
              std::nullopt);
    EXPECT_EQ(table.lookupText(164), QStringLiteral("monitor"));
    EXPECT_EQ(i18n::LoadLanguageFile(table, folder, QStringLiteral("English"),
                                     i18n::ConsoleLanguageFile()),
              std::nullopt);
    EXPECT_EQ(table.lookupText(164), QStringLiteral("console"));
}

TEST(LoadLanguageFile, RefusesAPathAsLanguageAndSaysWhy) {
    test::TestFolder inst;
    inst.write("secret/secret.ln6", "00164 outside\r\n");
    i18n::LanguageTable table;
    const std::optional<QString> error =
        i18n::LoadLanguageFile(table, inst.path() + QStringLiteral("/Language"),
                               QStringLiteral("../secret"), i18n::MonitorLanguageFile());
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->contains(QStringLiteral("../secret"))) << error->toStdString();
    EXPECT_TRUE(table.isEmpty());
}

}  // namespace
}  // namespace talvo
