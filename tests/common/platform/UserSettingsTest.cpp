#include "common/platform/UserSettings.h"

#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

TEST(UserSettings, OneIniFilePerKeyPathUnderTheRedirectedRoot) {
    talvo::test::TestFolder folder;
    EXPECT_EQ(talvo::UserSettings::fileOf(QStringLiteral("Software\\Talvoi")),
              folder.file(QStringLiteral("config/Software/Talvoi.ini")));

    auto key = talvo::UserSettings::open(QStringLiteral("Software\\Talvoi"));
    key.writeInteger(QStringLiteral("Communication"), QStringLiteral("LocalPort"), 5);
    ASSERT_TRUE(key.save());

    const auto reread = talvo::UserSettings::open(QStringLiteral("Software\\Talvoi"));
    EXPECT_EQ(reread.readInteger(QStringLiteral("communication"), QStringLiteral("localport"), 2),
              5);
    const auto other = talvo::UserSettings::open(QStringLiteral("Software\\Talvo"));
    EXPECT_EQ(other.readInteger(QStringLiteral("Communication"), QStringLiteral("LocalPort"), 2),
              2);
}
