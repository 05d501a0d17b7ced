#include "console/core/ConsoleStartup.h"

#include "common/platform/UserSettings.h"
#include "console/core/AdvancedMode.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolders.h"

#include <QDir>

#include <gtest/gtest.h>

namespace talvo {
namespace {

const QDate kToday(2026, 12, 13);

class ConsoleStartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        inst_.write("LANGUAGE/English/English.ln5", "10000=File\r\n");
        inst_.write("LANGUAGE/Italiano/Italiano.ln5", "10000=Archivio\r\n");
    }

    void Store(const char* key, const char* section, const char* name, const QString& value) {
        IniFile ini = UserSettings::open(QString::fromLatin1(key));
        ini.writeString(QString::fromLatin1(section), QString::fromLatin1(name), value);
        ASSERT_TRUE(ini.save());
    }

    console::ConsoleState Start(const char* systemLanguage = "Deutsch") {
        console::ConsoleState state;
        console::LoadConsoleState(
            state, {inst_.path(), QString::fromLatin1(systemLanguage), kToday, &dialogs_});
        return state;
    }

    test::TestFolder inst_;
    test::ScriptedDialogs dialogs_;
};

TEST_F(ConsoleStartupTest, FreshInstallationStartsInEnglishWithDefaults) {
    const console::ConsoleState state = Start();
    EXPECT_EQ(state.settings.Language, QStringLiteral("English"));
    EXPECT_EQ(state.texts.lookupText(10000), QStringLiteral("File"));
    EXPECT_EQ(state.settings.LanguageFolder, inst_.path() + QStringLiteral("\\LANGUAGE\\"));
    EXPECT_EQ(state.settings.DataPath, inst_.path() + QStringLiteral("\\Data"));
    EXPECT_EQ(state.currentModelName(), QStringLiteral("Talvo - 4"));
    EXPECT_FALSE(state.settings.AdvancedMode);
    EXPECT_FALSE(state.personalisation.valid);
    EXPECT_TRUE(dialogs_.shown().empty());
}

TEST_F(ConsoleStartupTest, SystemLanguageWithAFolderIsTaken) {
    EXPECT_EQ(Start("Italiano (Italia)").texts.lookupText(10000), QStringLiteral("Archivio"));
}

TEST_F(ConsoleStartupTest, StoredLanguageThatIsAPathFallsBackToDetection) {
    inst_.write("outside/outside.ln5", "10000=outside\r\n");
    for (const char* stored : {"..\\outside", "../outside", "..", "Italiano/x"}) {
        Store("Software\\Talvoi", "Miscellaneous", "Language", QString::fromLatin1(stored));
        const console::ConsoleState state = Start();
        EXPECT_EQ(state.settings.Language, QStringLiteral("English")) << stored;
        EXPECT_EQ(state.texts.lookupText(10000), QStringLiteral("File")) << stored;
    }
}

TEST_F(ConsoleStartupTest, StoredLanguageAndPanelTypeAreUsed) {
    Store("Software\\Talvo", "Miscellaneous", "Language", QStringLiteral("Italiano"));
    Store("Software\\Talvoi", "Miscellaneous", "TipoCentrale", QStringLiteral("52"));
    const console::ConsoleState state = Start();
    EXPECT_EQ(state.texts.lookupText(10000), QStringLiteral("Archivio"));
    EXPECT_EQ(state.currentModelName(), QStringLiteral("Talvo - 8/24"));
}

TEST_F(ConsoleStartupTest, MissingLanguageFileIsReportedAndTextsStayEmpty) {
    QDir(inst_.file("LANGUAGE/English")).removeRecursively();
    const console::ConsoleState state = Start();
    EXPECT_TRUE(state.texts.isEmpty());
    ASSERT_EQ(dialogs_.shown().size(), 1U);
    EXPECT_EQ(dialogs_.shown()[0].kind, MessageKind::Warning);
}

TEST_F(ConsoleStartupTest, TalvoIniWithTodaysCodeTurnsOnAdvancedMode) {
    inst_.write("TALVO.ini",
                "[Advanced]\r\nPswCMF=" + console::AdvancedModeCode(kToday).toLatin1());
    EXPECT_TRUE(Start().settings.AdvancedMode);
}

TEST_F(ConsoleStartupTest, PersonalisedModelNamesAreShown) {
    ModelNameTable names = DefaultModelNames(HelperBuild::Console);
    names[51] = QStringLiteral("Acme 4");
    ASSERT_TRUE(WritePersonalisation(HelperBuild::Console, names, Personalisation{},
                                     inst_.file("PERSONAL.INI")));
    const console::ConsoleState state = Start();
    EXPECT_TRUE(state.personalisation.valid);
    EXPECT_EQ(state.currentModelName(), QStringLiteral("Acme 4"));
}

TEST_F(ConsoleStartupTest, DataStructureIsCurrentOnlyWithTheMarker) {
    EXPECT_FALSE(console::DataStructureCurrent(inst_.path()));
    inst_.write("DATA/ALTFLAG.540", "");
    EXPECT_TRUE(console::DataStructureCurrent(inst_.path()));
}

}  // namespace
}  // namespace talvo
