// The print set-up and the choice of sections to print.
#include "console/core/SettingsStore.h"
#include "console/ui/PrintSetupDialog.h"
#include "console/ui/logic/PrintSelection.h"
#include "console/ui/logic/PrintSetupLogic.h"
#include "tests/console/ui/SessionFixture.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolders.h"

#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace talvo {
namespace {

using console::PrintSetupLogic;
using printouts::PrintSection;

// The picture dialog offers every format Qt reads here, not bitmaps alone,
// in the shipped wording of each language.
TEST(PrintSetupPictureFilter, OffersEveryFormatQtReads) {
    const QString filter = console::PictureFileFilter(QStringLiteral("Pictures (%1)"));
    ASSERT_TRUE(filter.startsWith(QStringLiteral("Pictures (*.")));
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        EXPECT_TRUE(filter.contains(QStringLiteral("*.") + QString::fromLatin1(format)))
            << format.constData();
    for (const char* common : {"*.bmp", "*.png", "*.jpg"})
        EXPECT_TRUE(filter.contains(QLatin1String(common))) << common;
}

TEST(PrintSetupLogicTest, PreviewKeepsTheShapeWithTheLongerSideAt90) {
    EXPECT_EQ(PrintSetupLogic::PreviewSizeOf(QSize(180, 90)), QSize(90, 45));
    EXPECT_EQ(PrintSetupLogic::PreviewSizeOf(QSize(30, 60)), QSize(45, 90));
    EXPECT_EQ(PrintSetupLogic::PreviewSizeOf(QSize(500, 500)), QSize(90, 90));
    EXPECT_EQ(PrintSetupLogic::PreviewSizeOf(QSize(900, 1)), QSize(90, 1));
    EXPECT_TRUE(PrintSetupLogic::PreviewSizeOf(QSize()).isEmpty());
}

TEST(PrintSetupLogicTest, OkCutsTheLinesAndTakesThePictureCancelKeepsTheOld) {
    const Tag_ImpStampa stored{
        QStringLiteral("Old"), {}, {}, {}, {QStringLiteral("old.bmp"), 20, 40}};
    PrintSetupLogic logic(stored);
    EXPECT_EQ(logic.previewSize(), QSize(40, 20));
    logic.pictureChosen(QStringLiteral("new.bmp"), QSize(200, 100));
    const Tag_ImpStampa ok = logic.accepted({QString(40, QLatin1Char('x')), QStringLiteral("Via"),
                                             QStringLiteral("011-2"), QStringLiteral("M")});
    EXPECT_EQ(ok.Name.size(), kPrintSettingsTextWidth);
    EXPECT_EQ(ok.Tel, QStringLiteral("011-2"));
    EXPECT_EQ(ok.BitMap, (Tag_BitMap{QStringLiteral("new.bmp"), 45, 90}));
    // The stored settings were never touched by the choice.
    EXPECT_EQ(stored.BitMap.Path, QStringLiteral("old.bmp"));
}

class PrintSetupDialogTest : public testing::Test {
protected:
    void SetUp() override {
        test::LoadEnglishState(state, dialogs);
        picture = folder.file(QStringLiteral("logo.bmp"));
        QImage image(120, 60, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(picture, "BMP"));
        state.settings.printHeader = {QStringLiteral("Acme"),
                                      QStringLiteral("Via Roma 1"),
                                      QStringLiteral("011"),
                                      QString(),
                                      {QStringLiteral("missing.bmp"), 30, 30}};
    }
    test::TestFolder folder;
    test::ScriptedDialogs dialogs;
    console::ConsoleState state;
    QString picture;
};

TEST_F(PrintSetupDialogTest, OkStoresLinesAndPictureForTheNextRun) {
    console::PrintSetupDialog window(state.settings, state.texts, dialogs);
    EXPECT_EQ(window.windowTitle(), state.texts.lookupText(10479));
    EXPECT_EQ(window.lineEdit(0)->text(), QStringLiteral("Acme"));
    window.choosePictureFile = [this] { return picture; };
    window.onPictureClicked();
    ASSERT_NE(window.picture()->pixmap().size(), QSize());
    EXPECT_EQ(window.picture()->pixmap().size(), QSize(90, 45));
    window.lineEdit(3)->setText(QStringLiteral("333 123"));
    window.okButton()->click();

    EXPECT_EQ(state.settings.printHeader.Mob, QStringLiteral("333 123"));
    EXPECT_EQ(state.settings.printHeader.BitMap, (Tag_BitMap{picture, 45, 90}));
    console::ConsoleSettings next;
    console::ReadStoredSettings(next, folder.path());
    EXPECT_EQ(next.printHeader, state.settings.printHeader);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(PrintSetupDialogTest, CancelKeepsTheOldPictureAndStoresNothing) {
    const Tag_ImpStampa before = state.settings.printHeader;
    console::PrintSetupDialog window(state.settings, state.texts, dialogs);
    window.choosePictureFile = [this] { return picture; };
    window.onPictureClicked();
    window.lineEdit(0)->setText(QStringLiteral("Changed"));
    window.cancelButton()->click();
    EXPECT_EQ(state.settings.printHeader, before);
    console::ConsoleSettings next;
    console::ReadStoredSettings(next, folder.path());
    EXPECT_EQ(next.printHeader, Tag_ImpStampa{});
}

TEST_F(PrintSetupDialogTest, TelephoneTakesDigitsAndSeparatorsOnly) {
    console::PrintSetupDialog window(state.settings, state.texts, dialogs);
    QLineEdit* tel = window.lineEdit(2);
    tel->clear();
    for (const QString& typed :
         {QStringLiteral("0"), QStringLiteral("a"), QStringLiteral("-"), QStringLiteral("/"),
          QStringLiteral("\\"), QStringLiteral(" "), QStringLiteral("9")}) {
        tel->insert(typed);
    }
    EXPECT_EQ(tel->text(), QStringLiteral("0-/\\9"));
    EXPECT_EQ(window.lineEdit(0)->maxLength(), 30);
}

TEST(PrintSelectionTest, MarksChooseTheSectionsTheModelHas) {
    console::PageTreeModel tree;
    const std::uint8_t small = '2';
    const std::uint8_t large = '4';
    EXPECT_TRUE(console::MarkedPrintSections(tree, large).empty());
    tree.setMarked(6, true);  // zones
    tree.setMarked(4, true);  // power stations
    EXPECT_EQ(console::MarkedPrintSections(tree, large),
              (std::vector<PrintSection>{PrintSection::PowerStations, PrintSection::Zones}));
    EXPECT_EQ(console::MarkedPrintSections(tree, small),
              (std::vector<PrintSection>{PrintSection::Zones}));
    tree.setMarked(6, false);
    tree.setMarked(4, false);
    tree.setMarked(1, true);  // the panel node: its four devices
    EXPECT_EQ(
        console::MarkedPrintSections(tree, large),
        (std::vector<PrintSection>{PrintSection::Expansions, PrintSection::Modules,
                                   PrintSection::PowerStations, PrintSection::RemoteModules}));
    EXPECT_EQ(console::AllPrintSectionsOf(small).size(), 5u);
    EXPECT_EQ(console::AllPrintSectionsOf(large).size(), 7u);
}

}  // namespace
}  // namespace talvo
