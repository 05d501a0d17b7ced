#include "common/platform/ProgramHome.h"

#include <QStringList>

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

}  // namespace
}  // namespace talvo
