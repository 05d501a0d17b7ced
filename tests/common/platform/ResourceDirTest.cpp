#include "common/platform/ResourceDir.h"

#include "tests/support/TestFolders.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace talvo {
namespace {

// An installation puts the programs in <prefix>/bin and the shipped files in
// <prefix>/share/talvo; the same relative step must find them.
TEST(ResourceDir, InstalledLayoutIsFoundFromTheProgramsFolder) {
    test::TestFolder prefix;
    prefix.write(QStringLiteral("share/talvo/language/English/talvo.ln5"), "1=x\n");
    ASSERT_TRUE(QDir().mkpath(prefix.file(QStringLiteral("bin"))));
    const QString found = ResourceDirFor(prefix.file(QStringLiteral("bin")), {});
    EXPECT_EQ(QFileInfo(found).canonicalFilePath(),
              QFileInfo(prefix.file(QStringLiteral("share/talvo"))).canonicalFilePath());
}

TEST(ResourceDir, OverrideWins) {
    EXPECT_EQ(ResourceDirFor(QStringLiteral("/usr/bin"), QStringLiteral("/opt/res")),
              QStringLiteral("/opt/res"));
    EXPECT_EQ(ResourceDirFor(QStringLiteral("/usr/bin"), {}), QStringLiteral("/usr/share/talvo"));
}

// The build tree has the installed layout: this test program, in build/bin,
// finds the shipped language and structure files through the same rule.
TEST(ResourceDir, BuildTreeHasTheInstalledLayout) {
    const QString dir = ResourceDirFor(ExecutableFolder(), {});
    EXPECT_TRUE(QFileInfo(dir + QStringLiteral("/structure/structure.txt")).isFile())
        << qPrintable(dir);
    EXPECT_TRUE(QFileInfo(dir + QStringLiteral("/language/English")).isDir()) << qPrintable(dir);
}

}  // namespace
}  // namespace talvo
