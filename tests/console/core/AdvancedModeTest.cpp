#include "console/core/AdvancedMode.h"

#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolders.h"

#include <QDir>

#include <gtest/gtest.h>

namespace talvo {
namespace {

const QDate kToday(2026, 12, 13);

TEST(AdvancedModeCode, ChangesWithTheDay) {
    EXPECT_EQ(console::AdvancedModeCode(kToday), QString::number(1312 + console::kAdvancedDayCode));
    EXPECT_NE(console::AdvancedModeCode(kToday), console::AdvancedModeCode(kToday.addDays(1)));
}

TEST(ReadAdvancedMode, OnlyTodaysCodeUnlocks) {
    struct Case {
        QByteArray ini;
        bool expected;
    };
    const QByteArray today = console::AdvancedModeCode(kToday).toLatin1();
    const QByteArray yesterday = console::AdvancedModeCode(kToday.addDays(-1)).toLatin1();
    const Case cases[] = {
        {"[Advanced]\r\nPswCMF=" + today + "\r\n", true},
        {"[advanced]\r\npswcmf=" + today + "\r\n", true},
        {"[Advanced]\r\nPswCMF=" + yesterday + "\r\n", false},
        {"[Advanced]\r\nPswCMF=\r\n", false},
        {"[Other]\r\nPswCMF=" + today + "\r\n", false},
    };
    for (const Case& c : cases) {
        test::TestFolder folder;
        folder.write("Talvo.INI", c.ini);
        test::ScriptedDialogs dialogs;
        EXPECT_EQ(console::ReadAdvancedMode(folder.file("Talvo.INI"), kToday, dialogs), c.expected)
            << c.ini.constData();
        EXPECT_TRUE(dialogs.shown().empty());
    }
}

TEST(ReadAdvancedMode, MissingFileIsSilentlyOff) {
    test::TestFolder folder;
    test::ScriptedDialogs dialogs;
    EXPECT_FALSE(console::ReadAdvancedMode(folder.file("Talvo.INI"), kToday, dialogs));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST(ReadAdvancedMode, UnreadableFileWarnsAndIsOff) {
    test::TestFolder folder;
    QDir(folder.path()).mkdir(QStringLiteral("Talvo.INI"));  // a folder cannot be read as a file
    test::ScriptedDialogs dialogs;
    EXPECT_FALSE(console::ReadAdvancedMode(folder.file("Talvo.INI"), kToday, dialogs));
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_EQ(dialogs.shown()[0].kind, MessageKind::Warning);
    EXPECT_FALSE(dialogs.lastText().isEmpty());
}

}  // namespace
}  // namespace talvo
