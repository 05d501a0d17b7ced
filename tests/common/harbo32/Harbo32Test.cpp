#include "common/harbo32/Harbo32.h"
#include "common/harbo32/LanguageBuffer.h"
#include "common/harbo32/LanguageFolders.h"
#include "tests/support/TestFolders.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QListWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(LanguageBufferTest, ReadsUpToTheZeroAndTrims) {
    char buffer[kLanguageBufferSize];
    std::memset(buffer, ' ', sizeof buffer);
    std::memcpy(buffer, "English", 7);
    buffer[255] = '\0';
    EXPECT_EQ(harbo32::ReadLanguageBuffer(buffer), QStringLiteral("English"));

    // A buffer without a zero is read no further than its size.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(harbo32::ReadLanguageBuffer(buffer).size(), kLanguageBufferSize);
}

TEST(LanguageBufferTest, WritesOnlyWhatFitsWithItsZero) {
    char buffer[kLanguageBufferSize] = "English";
    EXPECT_TRUE(harbo32::WriteLanguageBuffer(buffer, QStringLiteral("Italiano")));
    EXPECT_STREQ(buffer, "Italiano");
    EXPECT_FALSE(harbo32::WriteLanguageBuffer(buffer, QString(256, QLatin1Char('a'))));
    EXPECT_STREQ(buffer, "Italiano") << "a name too long leaves the buffer as it was";
}

TEST(LanguageFoldersTest, ListsFoldersHoldingTheirOwnLanguageFile) {
    talvo::test::TestFolder folder;
    folder.write("Language/Italiano/Italiano.ln5", "10000=File\n");
    folder.write("Language/English/english.LN5", "10000=File\n");
    folder.write("Language/Images/logo.png", "");
    const QString root = harbo32::LanguageRoot(folder.path());
    EXPECT_EQ(QDir(root).dirName(), QStringLiteral("Language"));
    EXPECT_EQ(harbo32::InstalledLanguages(root),
              (QStringList{QStringLiteral("English"), QStringLiteral("Italiano")}));
    EXPECT_TRUE(harbo32::InstalledLanguages(harbo32::LanguageRoot(folder.file("none"))).isEmpty());
}

class DoSceltaLinguaTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.write("LANGUAGE/English/English.ln5", "10000=File\n");
        folder.write("LANGUAGE/Italiano/Italiano.ln5", "10000=File\n");
        std::memset(buffer, ' ', sizeof buffer);
        std::memcpy(buffer, "English", 7);
        buffer[255] = '\0';
    }
    // Answers the chooser once it is up.
    // (The dialog inside the library is reached by its names only.)
    void answerWith(int row, bool accept) {
        QTimer::singleShot(0, [this, row, accept] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* list = dialog->findChild<QListWidget*>(QStringLiteral("lstLanguages"));
            ASSERT_NE(list, nullptr);
            title = dialog->windowTitle();
            listed = list->count();
            list->setCurrentRow(row);
            accept ? dialog->accept() : dialog->reject();
        });
    }

    talvo::test::TestFolder folder;
    talvo::test::CurrentDirScope here{folder.path()};
    char buffer[kLanguageBufferSize];
    QString title;
    int listed = 0;
};

TEST_F(DoSceltaLinguaTest, ThePickedLanguageReturnsInTheBuffer) {
    answerWith(1, true);
    DoSceltaLingua("ZANDOR8.INI", buffer, "Languages");
    EXPECT_STREQ(buffer, "Italiano");
    EXPECT_EQ(title, QStringLiteral("Languages"));
    EXPECT_EQ(listed, 2);
}

TEST_F(DoSceltaLinguaTest, CancelLeavesTheNamePassedIn) {
    answerWith(1, false);
    DoSceltaLingua("ZANDOR8.INI", buffer, "Languages");
    EXPECT_EQ(harbo32::ReadLanguageBuffer(buffer), QStringLiteral("English"));
}

}  // namespace
