// The language chooser speaks the language selected in its list.

#include "common/harbo32/LanguageChooserDialog.h"
#include "common/harbo32/LanguageFolders.h"
#include "tests/support/TestFolders.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace talvo::test {
namespace {

QString LanguageRootOfResources() {
    return QDir(ResourcesFolder()).filePath(QStringLiteral("language"));
}

TEST(ChooserTexts, EachShippedLanguageHasTitleAndButtons) {
    const QString root = LanguageRootOfResources();
    const harbo32::ChooserTexts italian =
        harbo32::LoadChooserTexts(root, QStringLiteral("Italiano"));
    EXPECT_EQ(italian.title, QStringLiteral("Lingua"));
    EXPECT_EQ(italian.cancel, QStringLiteral("Annulla"));
    const harbo32::ChooserTexts english =
        harbo32::LoadChooserTexts(root, QStringLiteral("English"));
    EXPECT_EQ(english.title, QStringLiteral("Language"));
    EXPECT_EQ(english.cancel, QStringLiteral("Cancel"));
    EXPECT_TRUE(harbo32::LoadChooserTexts(root, QStringLiteral("Klingon")).title.isEmpty());
}

TEST(ChooserTexts, TheDialogFollowsTheLanguageSelected) {
    const QString root = LanguageRootOfResources();
    harbo32::LanguageChooserDialog dialog(
        {QStringLiteral("English"), QStringLiteral("Italiano"), QStringLiteral("Klingon")},
        QStringLiteral("Italiano"), QStringLiteral("Italiano"), nullptr,
        [root](const QString& language) { return harbo32::LoadChooserTexts(root, language); });
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Lingua"));
    EXPECT_EQ(dialog.cancelButton()->text(), QStringLiteral("Annulla"));
    dialog.list()->setCurrentRow(0);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Language"));
    EXPECT_EQ(dialog.cancelButton()->text(), QStringLiteral("Cancel"));
    // A language without chooser texts: the caption given and the buttons
    // the window began with.
    dialog.list()->setCurrentRow(2);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Italiano"));
    EXPECT_FALSE(dialog.okButton()->text().isEmpty());
}

}  // namespace
}  // namespace talvo::test
