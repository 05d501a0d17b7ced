#include "dbtools/tabrix/logic/TabrixStartup.h"

#include "tests/support/TestFolders.h"

#include <QDir>

#include <gtest/gtest.h>

namespace talvo::test {
namespace {

TEST(TabrixStartupTest, SettingsDefaultThenKeepTheChosenLanguage) {
    TestFolder folder;
    const tabrix::TabrixSettings defaults = tabrix::ReadTabrixSettings(folder.path());
    EXPECT_EQ(defaults.language, QStringLiteral("Italiano"));
    EXPECT_EQ(defaults.helpDefault, QStringLiteral("English"));
    EXPECT_TRUE(defaults.changeLevel);

    folder.write(QStringLiteral("TABRIX.INI"),
                 "[Language]\r\nHelpDefault=Italiano\r\n[Advanced]\r\nChangeLevel=0\r\n");
    ASSERT_TRUE(tabrix::StoreTabrixLanguage(folder.path(), QStringLiteral("English")));
    const tabrix::TabrixSettings stored = tabrix::ReadTabrixSettings(folder.path());
    EXPECT_EQ(stored.language, QStringLiteral("English"));
    EXPECT_EQ(stored.helpDefault, QStringLiteral("Italiano"));
    EXPECT_FALSE(stored.changeLevel);
    EXPECT_FALSE(tabrix::StoreTabrixLanguage(folder.path(), QStringLiteral("../x")));
}

TEST(TabrixStartupTest, TheManagerChecksTheCustomerTableWhateverTheCaseOfItsTitle) {
    for (const char* title : {"tabrix", "Tabrix", "TABRIX.EXE"})
        EXPECT_TRUE(tabrix::StartupCheckFile(QStringLiteral("/p"), QString::fromLatin1(title))
                        .endsWith(QLatin1String("DATA\\Clienti.db")))
            << title;
    EXPECT_TRUE(tabrix::StartupCheckFile(QStringLiteral("/p"), QStringLiteral("other"))
                    .endsWith(QLatin1String("DATA\\altflag.520")));
}

TEST(TabrixStartupTest, DataRootIsTheDataFolderWhenThereIsOne) {
    TestFolder folder;
    const tabrix::TabrixFolders without =
        tabrix::DeriveTabrixFolders(folder.path(), QStringLiteral("English"));
    EXPECT_EQ(without.dataRoot, without.program);
    EXPECT_TRUE(without.operators.endsWith(QLatin1String("Data\\")));
    EXPECT_TRUE(without.language.endsWith(QLatin1String("LANGUAGE\\English\\")));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Data")));
    const tabrix::TabrixFolders with =
        tabrix::DeriveTabrixFolders(folder.path(), QStringLiteral("English"));
    EXPECT_NE(with.dataRoot, with.program);
    EXPECT_TRUE(with.dataRoot.endsWith(QLatin1String("DATA\\")));
}

}  // namespace
}  // namespace talvo::test
