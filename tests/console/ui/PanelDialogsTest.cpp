#include "common/config/Thresholds.h"
#include "common/i18n/ConsoleText.h"
#include "console/ui/KeypadChoiceDialog.h"
#include "console/ui/KeypadTextsDialog.h"
#include "console/ui/ThresholdWizard.h"
#include "console/ui/ZoneEditor.h"
#include "tests/console/ui/LinkedSessionFixture.h"
#include "tests/support/TestFolders.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace talvo {
namespace {

using console::ThresholdBox;
using console::WizardStep;

class PanelDialogsTest : public test::LinkedSessionFixture {
protected:
    void SetUp() override {
        LinkedSessionFixture::SetUp();
        panel().readings[8] = 222;  // supply byte
    }

    [[nodiscard]] QString text(int number) const { return state.texts.lookupText(number); }
    // Zone `zone` of the panel board reads `level` from now on.
    void lineReads(int zone, std::uint8_t level) {
        panel().readings.at(static_cast<std::size_t>(zone)) = level;
    }
    [[nodiscard]] console::ZoneReader readerOf(int zone) {
        return [this, zone] { return console::ReadZoneReading(panelRun(), zone); };
    }
    // Takes one reading per level, the line set before each press.
    void measure(console::ThresholdWizard& wizard, int zone, std::initializer_list<int> levels) {
        for (int level : levels) {
            lineReads(zone, static_cast<std::uint8_t>(level));
            wizard.mainButton()->click();
        }
    }
};

TEST_F(PanelDialogsTest, TheWizardReadsEachLineStateThroughThePanelAndProposes) {
    console::ThresholdWizard wizard(QStringLiteral("Uffici"), false, state.texts, dialogs,
                                    readerOf(2));
    EXPECT_EQ(wizard.logic().step(), WizardStep::Idle);
    EXPECT_FALSE(wizard.introduction()->isHidden());
    EXPECT_TRUE(wizard.picture()->isHidden());
    EXPECT_TRUE(wizard.resultPanel()->isHidden());
    EXPECT_TRUE(wizard.setButton()->isHidden());
    EXPECT_EQ(wizard.mainButton()->text(), text(i18n::kWizardStartText));
    EXPECT_EQ(wizard.windowTitle(), text(i18n::kWizardCaptionText));

    wizard.mainButton()->click();
    EXPECT_EQ(wizard.logic().step(), WizardStep::OpenLine);
    EXPECT_TRUE(wizard.introduction()->isHidden());
    EXPECT_FALSE(wizard.picture()->isHidden());
    EXPECT_EQ(wizard.instruction()->text(), text(i18n::kWizardOpenLineText));
    EXPECT_EQ(wizard.mainButton()->text(), text(i18n::kOkText));

    measure(wizard, 2, {200});
    EXPECT_EQ(wizard.logic().step(), WizardStep::Standby);
    EXPECT_EQ(wizard.instruction()->text(), text(i18n::kWizardStandbyText));
    EXPECT_EQ(wizard.statusPanel(1)->text(), QStringLiteral("Supply 27,63 V"));
    EXPECT_EQ(wizard.statusPanel(2)->text(), text(i18n::kReadingTakenText));

    measure(wizard, 2, {150, 100});
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.lastText().toStdString();
    EXPECT_EQ(wizard.logic().step(), WizardStep::Idle);
    EXPECT_FALSE(wizard.resultPanel()->isHidden());
    EXPECT_FALSE(wizard.setButton()->isHidden());
    EXPECT_TRUE(wizard.picture()->isHidden());
    EXPECT_EQ(wizard.mainButton()->text(), text(i18n::kWizardAgainText));
    EXPECT_EQ(wizard.resultValue(ThresholdBox::ApertoRiposo)->text(), config::ThresholdText(175));
    EXPECT_EQ(wizard.resultValue(ThresholdBox::RiposoAllarme)->text(), config::ThresholdText(125));
    EXPECT_EQ(wizard.resultValue(ThresholdBox::CallPoint)->text(), config::ThresholdText(65));
    EXPECT_EQ(wizard.resultValue(ThresholdBox::AllarmeCorto)->text(), QStringLiteral("2,82"));
    EXPECT_EQ(test::SimulatedLine::ExchangesIn(link.transcript).empty(), false);
    EXPECT_FALSE(link.port.isOpen());

    wizard.setButton()->click();
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    ASSERT_TRUE(wizard.chosen().has_value());
    EXPECT_EQ(wizard.chosen()->at(3), QStringLiteral("2,82"));
}

TEST_F(PanelDialogsTest, AMissingOrFailedReadingKeepsTheWizardsStep) {
    console::ThresholdWizard wizard(QStringLiteral("Z"), true, state.texts, dialogs, readerOf(2));
    wizard.mainButton()->click();
    measure(wizard, 2, {config::kNoZoneReading});
    EXPECT_EQ(dialogs.lastText(), text(i18n::kNoZoneReadingText));
    EXPECT_EQ(wizard.logic().step(), WizardStep::OpenLine);

    dialogs.clear();
    link.unpluggedUntil = std::optional<Clock::TimePoint>{};
    measure(wizard, 2, {200});
    EXPECT_FALSE(dialogs.shown().empty()) << "the link says why";
    EXPECT_EQ(wizard.statusPanel(2)->text(), text(i18n::kReadingFailedText));
    EXPECT_EQ(wizard.logic().step(), WizardStep::OpenLine);
    EXPECT_FALSE(session.busy());
}

TEST_F(PanelDialogsTest, AProposalBeyondTheByteIsReportedNotSet) {
    panel().readings[8] = 255;
    console::ThresholdWizard wizard(QStringLiteral("Z"), false, state.texts, dialogs, readerOf(2));
    wizard.mainButton()->click();
    measure(wizard, 2, {250, 250, 250});
    ASSERT_FALSE(wizard.setButton()->isHidden());
    dialogs.clear();
    wizard.setButton()->click();
    EXPECT_TRUE(dialogs.lastText().startsWith(
        text(i18n::kBadThresholdText).arg(wizard.resultValue(ThresholdBox::ApertoRiposo)->text())));
    EXPECT_NE(wizard.result(), QDialog::Accepted);
    EXPECT_FALSE(wizard.chosen().has_value());
}

TEST_F(PanelDialogsTest, TheZonesPageSetsTheWizardsProposalsInItsZone) {
    console::ZoneEditor page(image(), session.cliente(), false, state.texts, dialogs, panelRun());
    page.grid()->setCurrentCell(2, 2);
    ASSERT_TRUE(page.wizardButton()->isEnabled());
    // Firmware 1.3 always has mixed call points: four states.
    QTimer::singleShot(0, [this] {
        auto* wizard = qobject_cast<console::ThresholdWizard*>(QApplication::activeModalWidget());
        ASSERT_NE(wizard, nullptr);
        wizard->mainButton()->click();
        measure(*wizard, 2, {200, 150, 100, 60});
        wizard->setButton()->click();
        if (wizard->isVisible()) wizard->reject();
    });
    page.wizardButton()->click();
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.lastText().toStdString();
    const config::Tag_Zona& zone = image().Zone[2];
    EXPECT_EQ(zone.Sapri, 175);
    EXPECT_EQ(zone.Srial, 125);
    EXPECT_EQ(zone.Scaco, 80);
    EXPECT_EQ(zone.Salca, 51);
    EXPECT_EQ(page.threshold(ThresholdBox::CallPoint)->text(), config::ThresholdText(80));

    // Gas lines have no states to measure.
    page.grid()->setCurrentCell(0, 2);
    page.box(console::ZoneBox::GasDetect)->click();
    ASSERT_TRUE(page.box(console::ZoneBox::GasDetect)->isChecked());
    EXPECT_FALSE(page.wizardButton()->isEnabled());
    page.onWizardClicked();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(PanelDialogsTest, TheKeypadChoiceOffersOnlyFittedKeypads) {
    struct Case {
        std::array<int, 4> fitted;
        bool cancel;
        std::optional<int> chosen;
    };
    for (const Case& c : {Case{{0, 1, 0, 1}, false, 1}, Case{{0, 0, 0, 0}, false, std::nullopt},
                          Case{{1, 1, 1, 1}, true, std::nullopt}}) {
        config::Tag_Lcds keypads{};
        for (std::size_t k = 0; k < 4; ++k) {
            keypads.at(k).Presente = static_cast<std::uint8_t>(c.fitted.at(k));
            keypads.at(k).Descrizione = QStringLiteral("Keypad %1").arg(k + 1);
        }
        console::KeypadChoiceDialog dialog(keypads, state.texts);
        // The caption names a keypad; the dialog asks its question too.
        EXPECT_EQ(dialog.windowTitle(), state.texts.lookupText(i18n::kKeypadChoiceCaptionText));
        EXPECT_EQ(dialog.question()->text(),
                  state.texts.lookupText(i18n::kKeypadChoiceQuestionText));
        EXPECT_FALSE(dialog.question()->text().isEmpty());
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(dialog.keypadButton(k)->isEnabled(),
                      c.fitted.at(static_cast<std::size_t>(k)) != 0);
            EXPECT_EQ(dialog.keypadButton(k)->text(), QStringLiteral("Keypad %1").arg(k + 1));
        }
        QDialogButtonBox::StandardButton press =
            c.cancel ? QDialogButtonBox::Cancel : QDialogButtonBox::Ok;
        dialog.buttonBox()->button(press)->click();
        EXPECT_EQ(dialog.chosen(), c.chosen);
    }
}

TEST_F(PanelDialogsTest, TheZonesPageReadsAndSendsTheKeypadsZoneNames) {
    image().Lcds[2].Presente = 1;
    image().Lcds[2].Descrizione = QStringLiteral("Reception");
    panel().keypads[2].texts[3] = QByteArray("Magazzino       ");
    console::ZoneEditor page(image(), session.cliente(), false, state.texts, dialogs, panelRun());
    QTimer::singleShot(0, [] {
        auto* choice =
            qobject_cast<console::KeypadChoiceDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(choice, nullptr);
        EXPECT_TRUE(choice->keypadButton(2)->isChecked()) << "the first fitted keypad";
        choice->buttonBox()->button(QDialogButtonBox::Ok)->click();
    });
    page.readAction()->trigger();
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.lastText().toStdString();
    EXPECT_EQ(image().Zone[1].Descrizione, QStringLiteral("Magazzino       "));
    EXPECT_EQ(page.grid()->item(1, 2)->text(), QStringLiteral("Magazzino       "));

    page.grid()->item(0, 2)->setText(QStringLiteral("Ingresso"));
    dialogs.answerNext(DialogAnswer::Yes);
    page.sendAction()->trigger();
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().front().text, text(i18n::kAskSendKeypadNamesText));
    EXPECT_EQ(panel().keypads[2].texts[2], QByteArray("Ingresso        "));
}

class KeypadTextsDialogTest : public PanelDialogsTest {
protected:
    void SetUp() override {
        PanelDialogsTest::SetUp();
        folder.write(QStringLiteral("English/English.lcd5"), "//texts\nL16Ready\n");
        folder.write(QStringLiteral("Empty/readme.txt"), "no keypad file\n");
        image().Lcds[0].Presente = 1;
    }
    test::TestFolder folder;
};

TEST_F(KeypadTextsDialogTest, SendsTheChosenLanguageAfterTheQuestion) {
    console::KeypadTextsDialog window(image(), folder.path() + QLatin1Char('/'), state.texts,
                                      dialogs, panelRun());
    ASSERT_EQ(window.languages()->count(), 1);
    EXPECT_EQ(window.languages()->currentText(), QStringLiteral("ENGLISH"));

    dialogs.answerNext(DialogAnswer::No);
    window.sendAction()->trigger();
    EXPECT_EQ(dialogs.lastText(), text(i18n::kAskSendKeypadTextsText));
    EXPECT_FALSE(panel().keypads[0].texts.contains(1)) << "No sends nothing";

    dialogs.answerNext(DialogAnswer::Yes);
    window.sendAction()->trigger();
    EXPECT_EQ(panel().keypads[0].texts[1], QByteArray("Ready           "));

    // The file went away after the list was made.
    QFile::remove(folder.file(QStringLiteral("English/English.lcd5")));
    dialogs.answerNext(DialogAnswer::Yes);
    window.sendAction()->trigger();
    EXPECT_EQ(dialogs.lastText(), text(i18n::kKeypadFileMissingText));
    EXPECT_FALSE(session.busy());
}

TEST_F(KeypadTextsDialogTest, ReadsTheNamesOfTheChosenKeypadOnly) {
    panel().keypads[0].texts[2] = QByteArray("From keypad 1   ");
    console::KeypadTextsDialog window(image(), folder.path() + QLatin1Char('/'), state.texts,
                                      dialogs, panelRun());
    window.setKeypadChooser([](const config::Tag_GlobalBuffer&) { return std::optional<int>(); });
    window.readAction()->trigger();
    EXPECT_NE(image().Zone[0].Descrizione, QStringLiteral("From keypad 1   "));
    EXPECT_FALSE(link.port.isOpen());

    window.setKeypadChooser([](const config::Tag_GlobalBuffer&) { return std::optional<int>(0); });
    window.readAction()->trigger();
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.lastText().toStdString();
    EXPECT_EQ(image().Zone[0].Descrizione, QStringLiteral("From keypad 1   "));
}

}  // namespace
}  // namespace talvo
