#include "console/core/ConsoleHome.h"

#include "common/platform/ResourceDir.h"
#include "console/core/ConsoleStartup.h"
#include "tests/support/TestFolders.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace talvo::console {
namespace {

TEST(ConsoleHome, NewInstallationGetsLanguageFilesAndACurrentDatabase) {
    test::TestFolder scratch;
    const QString home = scratch.file(QStringLiteral("home/talvo"));
    ASSERT_TRUE(InstallationMissing(home));
    QString updatedFolder;
    const QString error = CreateInstallation(home, ResourceDir(), [&](const QString& folder) {
        updatedFolder = folder;
        scratch.write(QStringLiteral("home/talvo/Data/altflag.540"), "");
        return QString();
    });
    EXPECT_TRUE(error.isEmpty()) << qPrintable(error);
    EXPECT_EQ(updatedFolder, home);
    EXPECT_TRUE(QFileInfo(home + QStringLiteral("/LANGUAGE/English/English.ln5")).isFile());
    EXPECT_TRUE(QFileInfo(home + QStringLiteral("/LANGUAGE/Italiano/Italiano.ln5")).isFile());
    EXPECT_FALSE(InstallationMissing(home));
    EXPECT_TRUE(DataStructureCurrent(home));
}

// Neither a failed updater nor one that claims success without leaving a
// current database may count as a made installation.
TEST(ConsoleHome, CreationFailsUnlessTheDatabaseIsMarkedCurrent) {
    test::TestFolder scratch;
    const QString home = scratch.file(QStringLiteral("talvo"));
    EXPECT_EQ(CreateInstallation(home, ResourceDir(),
                                 [](const QString&) { return QStringLiteral("exit code 1"); }),
              QStringLiteral("exit code 1"));
    const QString silent = CreateInstallation(home, ResourceDir(), [](const QString& folder) {
        QDir().mkpath(folder + QStringLiteral("/Data"));
        return QString();
    });
    EXPECT_TRUE(silent.contains(QStringLiteral("no current database"))) << qPrintable(silent);
}

TEST(ConsoleHome, AUserEditedLanguageFileIsKept) {
    test::TestFolder scratch;
    scratch.write(QStringLiteral("talvo/LANGUAGE/English/English.ln5"), "10000=Mine\n");
    const QString home = scratch.file(QStringLiteral("talvo"));
    ASSERT_TRUE(CreateInstallation(home, ResourceDir(), [&](const QString&) {
                    scratch.write(QStringLiteral("talvo/Data/altflag.540"), "");
                    return QString();
                }).isEmpty());
    EXPECT_EQ(scratch.read(QStringLiteral("talvo/LANGUAGE/English/English.ln5")),
              QByteArray("10000=Mine\n"));
}

TEST(ConsoleHome, MissingShippedLanguageFilesAreReported) {
    test::TestFolder scratch;
    const QString error = CreateInstallation(scratch.file(QStringLiteral("talvo")),
                                             scratch.file(QStringLiteral("none")),
                                             [](const QString&) { return QString(); });
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace talvo::console
