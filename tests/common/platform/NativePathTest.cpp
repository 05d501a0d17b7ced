#include "common/platform/NativePath.h"

#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

using talvo::NativePath;

TEST(NativePath, FindsExistingComponentsWithoutRegardToCase) {
    talvo::test::TestFolder folder;
    folder.write(QStringLiteral("Data/Talvo/Clienti.DB"), "x");
    talvo::test::CurrentDirScope cwd(folder.path());

    EXPECT_EQ(NativePath(QStringLiteral(".\\DATA\\talvo\\clienti.db")),
              QStringLiteral("./Data/Talvo/Clienti.DB"));
    EXPECT_TRUE(talvo::FileExists(QStringLiteral("DATA\\TALVO\\CLIENTI.DB")));
    EXPECT_TRUE(talvo::FolderExists(QStringLiteral("data")));
}

TEST(NativePath, NewComponentsKeepTheCallersCase) {
    talvo::test::TestFolder folder;
    folder.write(QStringLiteral("Data/x"), "x");
    const QString base = folder.path();
    EXPECT_EQ(NativePath(base + QStringLiteral("\\DATA\\NewDir\\New.DB")),
              base + QStringLiteral("/Data/NewDir/New.DB"));
    EXPECT_EQ(NativePath(base, QStringLiteral("data\\altflag.540")),
              base + QStringLiteral("/Data/altflag.540"));
}

TEST(NativePath, KeepsTrailingSeparatorAndRelativeDots) {
    EXPECT_EQ(NativePath(QStringLiteral("LANGUAGE\\")), QStringLiteral("LANGUAGE/"));
    EXPECT_EQ(NativePath(QString()), QString());
}
