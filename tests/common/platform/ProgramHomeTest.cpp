#include "common/platform/ProgramHome.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace talvo {
namespace {

struct HomeCase {
    const char* name;
    std::optional<QString> folderArgument;
    const char* existing;
    const char* xdgDataHome;
    const char* home;
    const char* expected;  // "" = refused
    bool userDefault;
};

TEST(ProgramHome, ChoosesByTheOneRule) {
    const HomeCase cases[] = {
        {"argument, relative to the working folder", QStringLiteral("site"), "/old", "/x", "/h",
         "/work/site", false},
        {"argument, absolute", QStringLiteral("/srv/talvo/"), "", "/x", "/h", "/srv/talvo", false},
        {"empty argument refused", QString(), "/old", "/x", "/h", "", false},
        {"existing installation before the data home", std::nullopt, "/old", "/x", "/h", "/old",
         false},
        {"data home", std::nullopt, "", "/x", "/h", "/x/talvo", true},
        {"relative XDG_DATA_HOME ignored", std::nullopt, "", "rel", "/h", "/h/.local/share/talvo",
         true},
        {"nothing absolute", std::nullopt, "", "", "", "", false},
    };
    for (const HomeCase& c : cases) {
        const ProgramHomeChoice choice =
            ChooseProgramHome({c.folderArgument, QString::fromLatin1(c.existing),
                               QStringLiteral("talvo"), QString::fromLatin1(c.xdgDataHome),
                               QString::fromLatin1(c.home), QStringLiteral("/work")});
        EXPECT_EQ(choice.folder, QString::fromLatin1(c.expected)) << c.name;
        EXPECT_EQ(choice.error.isEmpty(), *c.expected != '\0') << c.name;
        EXPECT_EQ(choice.userDefault, c.userDefault) << c.name;
    }
}

TEST(ProgramHome, FolderArgumentIsTakenOutOfTheArguments) {
    QStringList args{QStringLiteral("--folder"), QStringLiteral("/a"), QStringLiteral("x")};
    EXPECT_EQ(TakeFolderArgument(args), QStringLiteral("/a"));
    EXPECT_EQ(args, QStringList{QStringLiteral("x")});
    QStringList joined{QStringLiteral("--folder=/b")};
    EXPECT_EQ(TakeFolderArgument(joined), QStringLiteral("/b"));
    EXPECT_TRUE(joined.isEmpty());
    QStringList dangling{QStringLiteral("--folder")};
    EXPECT_EQ(TakeFolderArgument(dangling), QString());
    QStringList none{QStringLiteral("y")};
    EXPECT_FALSE(TakeFolderArgument(none).has_value());
}

// The process's working folder and environment, put back after the test.
class InstallationInputsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QDir::setCurrent(folder_.path()));
        qputenv("XDG_DATA_HOME", "/data-home");
        qputenv("HOME", "/home-folder");
    }
    void TearDown() override {
        QDir::setCurrent(working_);
        Restore("XDG_DATA_HOME", xdg_);
        Restore("HOME", home_);
    }
    static void Restore(const char* name, const std::optional<QByteArray>& value) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    static std::optional<QByteArray> Read(const char* name) {
        if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
        return qgetenv(name);
    }

    QString working_ = QDir::currentPath();
    std::optional<QByteArray> xdg_ = Read("XDG_DATA_HOME");
    std::optional<QByteArray> home_ = Read("HOME");
    QTemporaryDir folder_;
};

TEST_F(InstallationInputsTest, TheWorkingFolderCountsOnlyWhenItHoldsADataFolder) {
    const QString here = QDir::currentPath();
    ProgramHomeInputs inputs = InstallationInputsOfProcess(std::nullopt);
    EXPECT_EQ(inputs.existingInstallation, QString());
    EXPECT_EQ(inputs.workingFolder, here);
    EXPECT_EQ(inputs.defaultName, QStringLiteral("talvo"));
    EXPECT_EQ(ChooseProgramHome(inputs).folder, QStringLiteral("/data-home/talvo"));

    ASSERT_TRUE(QDir(here).mkdir(QStringLiteral("Data")));
    inputs = InstallationInputsOfProcess(std::nullopt);
    EXPECT_EQ(inputs.existingInstallation, here);
    EXPECT_EQ(ChooseProgramHome(inputs).folder, QDir::cleanPath(here));

    inputs = InstallationInputsOfProcess(QStringLiteral("site"));
    EXPECT_EQ(ChooseProgramHome(inputs).folder, QDir::cleanPath(here + QStringLiteral("/site")));
}

}  // namespace
}  // namespace talvo
