#include "common/helpers/LanguagePackages.h"

#include "common/platform/TextFile.h"
#include "tests/support/RecordingProgressSink.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolders.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace talvo {
namespace {

QStringList Lines(const test::TestFolder& folder, const char* relative) {
    return ReadTextLines(folder.file(QString::fromLatin1(relative))).value_or(QStringList{});
}

TEST(SplitLanguagePackages, WritesEachMemberAndDeletesThePackage) {
    test::TestFolder base;
    base.write("LANGUAGE/English.CMP",
               "head line\r\nBOF ->English.500\r\nfirst\r\n=second\r\n"
               "BOF ->English.501\r\nthird\r\nBOF ->Empty.502\r\n");
    test::ScriptedDialogs dialogs;
    test::RecordingProgressSink progress;

    ASSERT_TRUE(LanguagePackagePending(base.path(), QStringLiteral("English")));
    EXPECT_TRUE(SplitLanguagePackages(dialogs, base.path(), &progress));

    EXPECT_TRUE(dialogs.shown().empty());
    // Lines before the first marker go to the head of the first member.
    EXPECT_EQ(Lines(base, "LANGUAGE/English/English.500"),
              (QStringList{"head line", "first", "=second"}));
    EXPECT_EQ(Lines(base, "LANGUAGE/English/English.501"), QStringList{"third"});
    EXPECT_TRUE(QFileInfo::exists(base.file("LANGUAGE/English/Empty.502")));
    EXPECT_FALSE(QFileInfo::exists(base.file("LANGUAGE/English.CMP")));
    EXPECT_FALSE(LanguagePackagePending(base.path(), QStringLiteral("English")));
    EXPECT_EQ(progress.eventsProcessed(), 3);
}

TEST(SplitLanguagePackages, SplitsEveryPackageWhateverTheCaseOfItsExtension) {
    test::TestFolder base;
    base.write("LANGUAGE/Deutsch.cmp", "BOF ->Deutsch.000\r\neins\r\n");
    base.write("LANGUAGE/Italiano.CMP", "BOF ->Italiano.000\r\nuno\r\n");
    base.write("LANGUAGE/notes.txt", "BOF ->x\r\n");
    test::ScriptedDialogs dialogs;

    EXPECT_TRUE(SplitLanguagePackages(dialogs, base.path()));
    EXPECT_EQ(Lines(base, "LANGUAGE/Deutsch/Deutsch.000"), QStringList{"eins"});
    EXPECT_EQ(Lines(base, "LANGUAGE/Italiano/Italiano.000"), QStringList{"uno"});
    EXPECT_TRUE(QFileInfo::exists(base.file("LANGUAGE/notes.txt")));
}

TEST(SplitLanguagePackages, MemberNameWithAPathIsRefusedWithAWarning) {
    for (const char* member : {"..\\..\\escaped.txt", "x\\..\\..\\..\\escaped.txt",
                               "x/../../../escaped.txt", "..", "C:escaped.txt"}) {
        test::TestFolder base;
        base.write("LANGUAGE/Bad.CMP", QByteArray("BOF ->") + member + "\r\nx\r\n");
        test::ScriptedDialogs dialogs;

        EXPECT_FALSE(SplitLanguagePackages(dialogs, base.path())) << member;
        ASSERT_EQ(dialogs.shown().size(), 1U) << member;
        EXPECT_EQ(dialogs.shown()[0].kind, MessageKind::Warning);
        EXPECT_TRUE(dialogs.lastText().contains(QString::fromLatin1(member))) << member;
        EXPECT_FALSE(QFileInfo::exists(base.file("escaped.txt"))) << member;
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(base.path()).dir().filePath("escaped.txt")))
            << member;
        EXPECT_TRUE(QFileInfo::exists(base.file("LANGUAGE/Bad.CMP")));  // kept on failure
    }
}

TEST(SplitLanguagePackages, NoLanguageFolderIsNothingToDo) {
    test::TestFolder base;
    test::ScriptedDialogs dialogs;
    EXPECT_TRUE(SplitLanguagePackages(dialogs, base.path()));
    EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
}  // namespace talvo
