#include "console/core/SettingsStore.h"

#include "common/platform/UserSettings.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

void Store(const char* key, const char* section, const char* name, const QString& value) {
    IniFile ini = UserSettings::open(QString::fromLatin1(key));
    ini.writeString(QString::fromLatin1(section), QString::fromLatin1(name), value);
    ASSERT_TRUE(ini.save());
}

TEST(ReadStoredSettings, EmptyStoreGivesTheDefaults) {
    test::TestFolder folder;
    console::ConsoleSettings s;
    console::ReadStoredSettings(s, QStringLiteral("/inst"));
    EXPECT_EQ(s.LocalPort, 2);
    EXPECT_EQ(s.Retry, 3);
    EXPECT_EQ(s.PauseLocal, 50);
    EXPECT_EQ(s.Language, QString());
    EXPECT_EQ(s.DataPath, QStringLiteral("/inst\\Data"));
    EXPECT_EQ(s.Rel_firmware, QStringLiteral("1.00"));
    EXPECT_EQ(s.TipoCentrale, 51);
    EXPECT_EQ(s.HelpFolder, QStringLiteral("/inst\\Help"));
    EXPECT_FALSE(s.AdvancedMode);
    EXPECT_FALSE(s.port.open);
    EXPECT_EQ(s.port.baudIndex, 6);
    EXPECT_EQ(s.port.parityIndex, 2);
    EXPECT_EQ(s.port.dataBitsIndex, 4);
    EXPECT_EQ(s.port.stopBitsIndex, 0);
    EXPECT_EQ(s.port.flowIndex, 0);
    EXPECT_EQ(s.port.inputQueueSize, 2048);
    EXPECT_EQ(s.port.outputQueueSize, 2048);
}

TEST(ReadStoredSettings, ReadsEveryValueOfTheLegacyKey) {
    test::TestFolder folder;
    Store("Software\\Talvo", "Communication", "LocalPort", QStringLiteral("5"));
    Store("Software\\Talvo", "Communication", "Retry", QStringLiteral("7"));
    Store("Software\\Talvo", "Communication", "Pause Local", QStringLiteral("120"));
    Store("Software\\Talvo", "Miscellaneous", "Language", QStringLiteral("Italiano"));
    Store("Software\\Talvo", "Miscellaneous", "DataPath", QStringLiteral("/srv/data"));
    Store("Software\\Talvo", "Miscellaneous", "Firmware", QStringLiteral("1.3"));
    Store("Software\\Talvo", "Miscellaneous", "TipoCentrale", QStringLiteral("52"));
    console::ConsoleSettings s;
    console::ReadStoredSettings(s, QStringLiteral("/inst"));
    EXPECT_EQ(s.LocalPort, 5);
    EXPECT_EQ(s.Retry, 7);
    EXPECT_EQ(s.PauseLocal, 120);
    EXPECT_EQ(s.Language, QStringLiteral("Italiano"));
    EXPECT_EQ(s.DataPath, QStringLiteral("/srv/data"));
    EXPECT_EQ(s.Rel_firmware, QStringLiteral("1.3"));
    EXPECT_EQ(s.TipoCentrale, 52);
}

struct OutOfRangeCase {
    const char* section;
    const char* name;
    const char* stored;
};

class OutOfRangeSetting : public ::testing::TestWithParam<OutOfRangeCase> {};

TEST_P(OutOfRangeSetting, GivesTheDefaultWithAWarning) {
    test::TestFolder folder;
    const OutOfRangeCase c = GetParam();
    Store("Software\\Talvo", c.section, c.name, QString::fromLatin1(c.stored));
    console::ConsoleSettings s;
    ::testing::internal::CaptureStderr();
    console::ReadStoredSettings(s, QStringLiteral("/inst"));
    const std::string warning = ::testing::internal::GetCapturedStderr();
    const console::ConsoleSettings defaults;
    EXPECT_EQ(s.Retry, defaults.Retry);
    EXPECT_EQ(s.PauseLocal, defaults.PauseLocal);
    EXPECT_EQ(s.TipoCentrale, defaults.TipoCentrale);
    EXPECT_NE(warning.find(std::string(c.name) + "=" + c.stored), std::string::npos) << warning;
}

INSTANTIATE_TEST_SUITE_P(Settings, OutOfRangeSetting,
                         ::testing::Values(OutOfRangeCase{"Communication", "Retry", "-1"},
                                           OutOfRangeCase{"Communication", "Retry", "0"},
                                           OutOfRangeCase{"Communication", "Retry", "65536"},
                                           OutOfRangeCase{"Communication", "Pause Local", "-5"},
                                           OutOfRangeCase{"Miscellaneous", "TipoCentrale", "308"},
                                           OutOfRangeCase{"Miscellaneous", "TipoCentrale", "49"}));

TEST(ReadStoredSettings, SavedValuesWinOverTheLegacyKeyAtTheNextStart) {
    test::TestFolder folder;
    Store("Software\\Talvo", "Communication", "LocalPort", QStringLiteral("1"));
    Store("Software\\Talvo", "Miscellaneous", "Language", QStringLiteral("English"));
    Store("Software\\Talvo", "Miscellaneous", "Firmware", QStringLiteral("1.1"));
    Store("Software\\Talvo", "Communication", "Retry", QStringLiteral("9"));

    console::ConsoleSettings chosen;
    chosen.LocalPort = 4;
    chosen.Language = QStringLiteral("Italiano");
    chosen.TipoCentrale = 50;
    chosen.Rel_firmware = QStringLiteral("1.2");
    ASSERT_TRUE(console::SaveSettings(chosen, console::SettingsGroup::Port));
    ASSERT_TRUE(console::SaveShutdownSettings(chosen));

    console::ConsoleSettings next;
    console::ReadStoredSettings(next, QStringLiteral("/inst"));
    EXPECT_EQ(next.LocalPort, 4);
    EXPECT_EQ(next.Language, QStringLiteral("Italiano"));
    EXPECT_EQ(next.TipoCentrale, 50);
    EXPECT_EQ(next.Rel_firmware, QStringLiteral("1.2"));
    EXPECT_EQ(next.Retry, 9);  // never saved: still from the legacy key
    // The legacy key is only read.
    EXPECT_EQ(UserSettings::open(QStringLiteral("Software\\Talvo"))
                  .readString(QStringLiteral("Communication"), QStringLiteral("LocalPort")),
              QStringLiteral("1"));
}

TEST(ReadStoredSettings, OnlyTheExactDefaultDataPathBecomesTheDataFolder) {
    const std::pair<const char*, const char*> cases[] = {{".\\DATA", "/inst\\Data"},
                                                         {".\\Data", ".\\Data"},
                                                         {".\\data", ".\\data"},
                                                         {"DATA", "DATA"}};
    for (const auto& [stored, expected] : cases) {
        test::TestFolder folder;
        Store("Software\\Talvoi", "Miscellaneous", "DataPath", QString::fromLatin1(stored));
        console::ConsoleSettings s;
        console::ReadStoredSettings(s, QStringLiteral("/inst"));
        EXPECT_EQ(s.DataPath, QString::fromLatin1(expected)) << stored;
    }
}

TEST(ReadStoredSettings, FirmwareIsCutTo16Characters) {
    test::TestFolder folder;
    Store("Software\\Talvoi", "Miscellaneous", "Firmware", QStringLiteral("1.2345678901234567890"));
    console::ConsoleSettings s;
    console::ReadStoredSettings(s, QStringLiteral("/inst"));
    EXPECT_EQ(s.Rel_firmware, QStringLiteral("1.23456789012345"));
}

TEST(ReadStoredSettings, PrintSetUpSurvivesARestart) {
    test::TestFolder folder;
    console::ConsoleSettings saved;
    saved.printHeader = {QStringLiteral("Acme"),
                         QStringLiteral("Via Roma 1"),
                         QStringLiteral("011"),
                         QStringLiteral("333"),
                         {QStringLiteral("/pics/logo.bmp"), 45, 90}};
    ASSERT_TRUE(console::SaveSettings(saved, console::SettingsGroup::PrintHeader));
    console::ConsoleSettings next;
    console::ReadStoredSettings(next, QStringLiteral("/inst"));
    EXPECT_EQ(next.printHeader, saved.printHeader);
}

TEST(ReadStoredSettings, PrintSetUpFallsBackToTheLegacyKeyValueByValue) {
    test::TestFolder folder;
    Store("Software\\Talvo", "User", "Name", QStringLiteral("Old Ltd"));
    Store("Software\\Talvo", "User", "Tel", QStringLiteral("055"));
    Store("Software\\Talvoi", "User", "Name", QStringLiteral("New Ltd"));
    Store("Software\\Talvoi", "User", "W", QStringLiteral("5000"));  // out of range
    console::ConsoleSettings s;
    console::ReadStoredSettings(s, QStringLiteral("/inst"));
    EXPECT_EQ(s.printHeader.Name, QStringLiteral("New Ltd"));
    EXPECT_EQ(s.printHeader.Tel, QStringLiteral("055"));
    EXPECT_EQ(s.printHeader.BitMap.W, 0);
}

TEST(SaveSettings, EachGroupWritesOnlyItsOwnValues) {
    console::ConsoleSettings s;
    s.Language = QStringLiteral("Italiano");
    s.LocalPort = 3;
    s.TipoCentrale = 52;
    s.Rel_firmware = QStringLiteral("1.3");
    s.printHeader = {QStringLiteral("Acme"),
                     QStringLiteral("Via Roma 1"),
                     QStringLiteral("011"),
                     QStringLiteral("333"),
                     {QStringLiteral("logo.bmp"), 40, 120}};

    struct GroupCase {
        console::SettingsGroup group;
        QStringList written;  // section/key
    };
    const GroupCase cases[] = {
        {console::SettingsGroup::Language, {"Miscellaneous/Language=Italiano"}},
        {console::SettingsGroup::Port, {"Communication/LocalPort=3"}},
        {console::SettingsGroup::PrintHeader,
         {"User/Name=Acme", "User/Address=Via Roma 1", "User/Tel=011", "User/Mob=333",
          "User/Path=logo.bmp", "User/H=40", "User/W=120"}},
        {console::SettingsGroup::PanelType,
         {"Miscellaneous/TipoCentrale=52", "Miscellaneous/Firmware=1.3"}},
    };
    for (const GroupCase& c : cases) {
        test::TestFolder folder;
        ASSERT_TRUE(console::SaveSettings(s, c.group));
        const IniFile saved = UserSettings::open(QStringLiteral("Software\\Talvoi"));
        QStringList found;
        for (const QString& section : saved.sections())
            for (const QString& key : saved.keys(section))
                found << section + QLatin1Char('/') + key + QLatin1Char('=') +
                             saved.readString(section, key);
        EXPECT_EQ(found, c.written) << static_cast<int>(c.group);
    }
}

}  // namespace
}  // namespace talvo
