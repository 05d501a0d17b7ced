#include "common/config/ConfigReset.h"
#include "common/config/Thresholds.h"
#include "common/config/TimeUnits.h"
#include "common/i18n/ConsoleText.h"
#include "common/i18n/LanguageLoading.h"
#include "common/panel/Firmware.h"
#include "common/panel/PanelModel.h"
#include "console/ui/ZoneEditor.h"
#include "console/ui/logic/ConsoleSession.h"
#include "console/ui/logic/ZoneEditorLogic.h"
#include "tests/console/ui/MemoryCustomerStore.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolders.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <QAction>

#include <functional>
#include <vector>

namespace talvo {
namespace {

QString NumberText(int number) { return QStringLiteral("<%1>").arg(number); }

std::uint8_t Bit(int bit) { return static_cast<std::uint8_t>(1U << bit); }
int BitNo(config::ZoneOption option) { return static_cast<int>(option); }
bool Has(std::uint8_t opt, config::ZoneOption option) { return (opt & Bit(BitNo(option))) != 0; }

class ZoneEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        config::ResetImage(image, cliente,
                           config::ResetSources{NumberText, QStringLiteral("0001"), QDateTime()});
        cliente.TipoCentrale = panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24);
        cliente.Rel_firmware = QStringLiteral("1.1");
    }

    config::Tag_GlobalBuffer image;
    config::Tag_Cliente cliente;
};

TEST_F(ZoneEditorTest, ShowAndStoreRoundTripTimesOptionsAndThresholds) {
    config::Tag_Zona& zone = image.Zone.at(3);
    zone.Opt = static_cast<std::uint8_t>(Bit(0) | Bit(2) | Bit(3) | Bit(4));
    zone.TPreallarme = 6;
    zone.TRicognizione = 24;
    zone.Sapri = 200;
    zone.Srial = 140;
    zone.Scaco = 100;
    zone.Salca = 40;
    const config::Tag_GlobalBuffer before = image;

    console::ZoneEditorLogic logic(image, cliente, false);
    console::ZoneBoxes boxes = logic.show(3);
    EXPECT_EQ(logic.current(), 3);
    EXPECT_TRUE(boxes.isChecked(console::ZoneBox::VerificaAllarmi));
    EXPECT_FALSE(boxes.isChecked(console::ZoneBox::Rilevazone));
    EXPECT_TRUE(boxes.isChecked(console::ZoneBox::OCTacitabile));
    EXPECT_TRUE(boxes.isChecked(console::ZoneBox::Nacs));
    EXPECT_FALSE(boxes.isChecked(console::ZoneBox::CallPointMisti));
    EXPECT_EQ(boxes.preAlarmSeconds, 6 * 5);
    EXPECT_EQ(boxes.investigationSeconds, 24 * 5);
    EXPECT_EQ(boxes.thresholds.at(0), config::ThresholdText(200));
    EXPECT_EQ(boxes.thresholds.at(1), config::ThresholdText(140));
    EXPECT_EQ(boxes.thresholds.at(2), config::ThresholdText(100));
    EXPECT_EQ(boxes.thresholds.at(3), config::ThresholdText(40));

    // Storing what is shown changes nothing.
    EXPECT_FALSE(logic.store(boxes).has_value());
    EXPECT_EQ(image, before);

    boxes.setChecked(console::ZoneBox::Nacs, false);
    boxes.setChecked(console::ZoneBox::CallPointMisti, true);
    boxes.preAlarmSeconds = 300;
    boxes.investigationSeconds = 70;
    boxes.thresholds.at(static_cast<std::size_t>(console::ThresholdBox::ApertoRiposo)) =
        config::ThresholdText(185);
    boxes.thresholds.at(static_cast<std::size_t>(console::ThresholdBox::CallPoint)) =
        config::ThresholdText(119);
    ASSERT_FALSE(logic.store(boxes).has_value());

    EXPECT_EQ(zone.Opt, Bit(0) | Bit(2) | Bit(3) | Bit(6));
    EXPECT_EQ(zone.TPreallarme, 300 / 5);
    EXPECT_EQ(zone.TRicognizione, 70 / 5);
    EXPECT_EQ(zone.Sapri, 185);
    EXPECT_EQ(zone.Srial, 140);
    EXPECT_EQ(zone.Scaco, 119);
    EXPECT_EQ(zone.Salca, 40);
    for (std::size_t i = 0; i < image.Zone.size(); ++i)
        if (i != 3) {
            EXPECT_EQ(image.Zone.at(i), before.Zone.at(i)) << "zone " << i;
        }

    const console::ZoneBoxes again = logic.show(3);
    EXPECT_EQ(again.checked, boxes.checked);
    EXPECT_EQ(again.thresholds, boxes.thresholds);
}

TEST_F(ZoneEditorTest, RowsFollowTheModelAndBoardsNameTheExpansions) {
    const std::pair<panel::PanelTypeCode, int> models[] = {{panel::PanelTypeCode::Talvo2, 2},
                                                           {panel::PanelTypeCode::Talvo4, 4},
                                                           {panel::PanelTypeCode::Talvo8_24, 24}};
    for (const auto& [model, rows] : models) {
        cliente.TipoCentrale = panel::PanelTypeByte(model);
        EXPECT_EQ(console::ZoneEditorLogic(image, cliente, false).zoneRows(), rows);
    }

    image.Espansioni.at(0) = config::Tag_Espansione{1, QStringLiteral("East wing")};
    image.Espansioni.at(1) = config::Tag_Espansione{0, QStringLiteral("West wing")};
    console::ZoneEditorLogic logic(image, cliente, false);
    for (int zone = 0; zone < 8; ++zone)
        EXPECT_EQ(logic.boardText(zone, NumberText), NumberText(i18n::kPanelBoardText));
    for (int zone = 8; zone < 16; ++zone)
        EXPECT_EQ(logic.boardText(zone, NumberText), QStringLiteral("East wing"));
    for (int zone = 16; zone < 24; ++zone)
        EXPECT_EQ(logic.boardText(zone, NumberText), NumberText(i18n::kMissingExpansionText));
}

TEST_F(ZoneEditorTest, NamesOfZonesTheModelDoesNotShowAreKept) {
    cliente.TipoCentrale = panel::PanelTypeByte(panel::PanelTypeCode::Talvo2);
    const config::Tag_GlobalBuffer before = image;
    console::ZoneEditorLogic logic(image, cliente, false);
    logic.storeName(0, QStringLiteral("Boiler room"));
    logic.storeName(1, QStringLiteral("Stairs"));
    logic.storeName(2, QStringLiteral("Hidden"));
    logic.storeName(23, QStringLiteral("Hidden"));

    EXPECT_EQ(image.Zone.at(0).Descrizione, QStringLiteral("Boiler room"));
    EXPECT_EQ(image.Zone.at(1).Descrizione, QStringLiteral("Stairs"));
    for (std::size_t i = 2; i < image.Zone.size(); ++i)
        EXPECT_EQ(image.Zone.at(i).Descrizione, before.Zone.at(i).Descrizione);
}

TEST_F(ZoneEditorTest, GasDetectorIsOfferedOnTheFirstZoneOfEachBoardOnly) {
    console::ZoneEditorLogic logic(image, cliente, false);
    for (int zone = 0; zone < 24; ++zone)
        EXPECT_EQ(logic.show(zone).isEnabled(console::ZoneBox::GasDetect), zone % 8 == 0) << zone;
    console::ZoneEditorLogic advanced(image, cliente, true);
    EXPECT_TRUE(advanced.show(5).isEnabled(console::ZoneBox::GasDetect));
}

TEST_F(ZoneEditorTest, GasDetectorAndDoubleOutputSwitchBoxesAndPresets) {
    image.Zone.at(8).Opt = static_cast<std::uint8_t>(Bit(0) | Bit(1) | Bit(6));
    console::ZoneEditorLogic logic(image, cliente, false);
    console::ZoneBoxes boxes = logic.toggle(logic.show(8), console::ZoneBox::GasDetect, true);

    const config::Tag_Zona& zone = image.Zone.at(8);
    config::ZoneThresholds stored{zone.Sapri, zone.Srial, zone.Salca, zone.Scaco};
    EXPECT_EQ(stored, config::ThresholdPreset(config::ZoneType::GasDetector, cliente.Rel_firmware));
    EXPECT_TRUE(Has(zone.Opt, config::ZoneOption::GasOrPassThrough));
    EXPECT_FALSE(Has(zone.Opt, config::ZoneOption::AlarmVerification));
    EXPECT_FALSE(Has(zone.Opt, config::ZoneOption::Rilevazone));
    EXPECT_FALSE(Has(zone.Opt, config::ZoneOption::MixedCallPoints));
    for (console::ZoneBox box : {console::ZoneBox::CallPointMisti, console::ZoneBox::Rilevazone,
                                 console::ZoneBox::ZoneStileb, console::ZoneBox::VerificaAllarmi})
        EXPECT_FALSE(boxes.isEnabled(box));
    EXPECT_EQ(boxes.thresholds.at(0), config::ThresholdText(zone.Sapri));
    EXPECT_EQ(console::ZoneEditorLogic::thresholdLabels(boxes).at(2), 10470);

    boxes = logic.toggle(boxes, console::ZoneBox::GasDetect, false);
    stored = {zone.Sapri, zone.Srial, zone.Salca, zone.Scaco};
    EXPECT_EQ(stored, config::ThresholdPreset(config::ZoneType::Standard, cliente.Rel_firmware));
    EXPECT_EQ(zone.Scaco, panel::StandardScaco(cliente.Rel_firmware));
    EXPECT_TRUE(boxes.isEnabled(console::ZoneBox::VerificaAllarmi));
    EXPECT_EQ(console::ZoneEditorLogic::thresholdLabels(boxes).at(2), 10416);

    // A double-output zone hands bit 7 to the pass-through box.
    boxes = logic.toggle(boxes, console::ZoneBox::ZoneStileb, true);
    EXPECT_FALSE(boxes.isEnabled(console::ZoneBox::GasDetect));
    EXPECT_TRUE(boxes.isEnabled(console::ZoneBox::Uscite));
    boxes = logic.toggle(boxes, console::ZoneBox::Uscite, true);
    stored = {zone.Sapri, zone.Srial, zone.Salca, zone.Scaco};
    EXPECT_EQ(stored,
              config::ThresholdPreset(config::ZoneType::DoubleOutputGas, cliente.Rel_firmware));
    EXPECT_TRUE(Has(zone.Opt, config::ZoneOption::DoubleOutputGas));
    EXPECT_TRUE(Has(zone.Opt, config::ZoneOption::GasOrPassThrough));
    const console::ZoneBoxes shown = logic.show(8);
    EXPECT_TRUE(shown.isChecked(console::ZoneBox::Uscite));
    EXPECT_FALSE(shown.isChecked(console::ZoneBox::GasDetect));

    boxes = logic.toggle(shown, console::ZoneBox::ZoneStileb, false);
    EXPECT_FALSE(boxes.isChecked(console::ZoneBox::Uscite));
    EXPECT_FALSE(boxes.isEnabled(console::ZoneBox::Uscite));
    EXPECT_FALSE(Has(zone.Opt, config::ZoneOption::GasOrPassThrough));
    EXPECT_FALSE(Has(zone.Opt, config::ZoneOption::DoubleOutputGas));
}

TEST_F(ZoneEditorTest, ANonNumericThresholdKeepsItAndTheFieldsAfterIt) {
    console::ZoneEditorLogic logic(image, cliente, false);
    console::ZoneBoxes boxes = logic.show(1);
    const config::Tag_Zona before = image.Zone.at(1);
    boxes.thresholds.at(0) = config::ThresholdText(180);
    boxes.thresholds.at(1) = QStringLiteral("abc");
    boxes.thresholds.at(2) = config::ThresholdText(90);
    boxes.thresholds.at(3) = config::ThresholdText(45);
    boxes.preAlarmSeconds = 20;

    const std::optional<console::ThresholdFault> fault = logic.store(boxes);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->box, console::ThresholdBox::RiposoAllarme);
    EXPECT_EQ(fault->text, QStringLiteral("abc"));
    const config::Tag_Zona& zone = image.Zone.at(1);
    EXPECT_EQ(zone.Sapri, 180);
    EXPECT_EQ(zone.Srial, before.Srial);
    EXPECT_EQ(zone.Scaco, before.Scaco);
    EXPECT_EQ(zone.Salca, before.Salca);
    // The times do not wait for the thresholds.
    EXPECT_EQ(zone.TPreallarme, config::ZoneTimeRaw(20));
}

TEST_F(ZoneEditorTest, AThresholdBeyondTheByteIsRefusedNotWrapped) {
    console::ZoneEditorLogic logic(image, cliente, false);
    console::ZoneBoxes boxes = logic.show(0);
    const config::Tag_Zona before = image.Zone.at(0);
    boxes.thresholds.at(static_cast<std::size_t>(console::ThresholdBox::AllarmeCorto)) =
        QStringLiteral("40");

    const std::optional<console::ThresholdFault> fault = logic.store(boxes);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->box, console::ThresholdBox::AllarmeCorto);
    EXPECT_EQ(image.Zone.at(0).Salca, before.Salca);
}

// The time boxes move in steps from what they show, up to their maximum: every
// time they can reach must travel as shown, never cut or wrapped.
TEST_F(ZoneEditorTest, EveryTimeTheBoxesReachIsStoredAsShown) {
    console::ZoneEditorLogic logic(image, cliente, false);
    for (int raw = 0; raw <= 255; ++raw) {
        image.Zone.at(3).TPreallarme = static_cast<std::uint8_t>(raw);
        const console::ZoneBoxes shown = logic.show(3);
        const int maximum = console::ZoneTimeSpinMaximum(shown.preAlarmSeconds);
        ASSERT_LE(maximum, config::kZoneTimeMaxUnits * 5) << "raw " << raw;
        for (int seconds = shown.preAlarmSeconds % console::kZoneTimeSpinStep; seconds <= maximum;
             seconds += console::kZoneTimeSpinStep) {
            console::ZoneBoxes boxes = shown;
            boxes.preAlarmSeconds = seconds;
            boxes.investigationSeconds = seconds;
            ASSERT_FALSE(logic.store(boxes).has_value());
            const console::ZoneBoxes back = logic.show(3);
            ASSERT_EQ(back.preAlarmSeconds, seconds) << "raw " << raw;
            ASSERT_EQ(back.investigationSeconds, seconds) << "raw " << raw;
        }
    }
}

TEST_F(ZoneEditorTest, FirmwareDecidesTheMixedCallPointAndDoubleOutputBoxes) {
    cliente.Rel_firmware = QStringLiteral("1.2");
    console::ZoneEditorLogic newer(image, cliente, false);
    EXPECT_FALSE(newer.mixedCallPointsShown());
    EXPECT_TRUE(newer.doubleOutputShown());
    image.Zone.at(2).Opt = 0;
    console::ZoneBoxes boxes = newer.show(2);
    EXPECT_FALSE(boxes.isChecked(console::ZoneBox::CallPointMisti));
    ASSERT_FALSE(newer.store(boxes).has_value());
    EXPECT_TRUE(Has(image.Zone.at(2).Opt, config::ZoneOption::MixedCallPoints));

    cliente.Rel_firmware = QStringLiteral("1.0");
    console::ZoneEditorLogic older(image, cliente, false);
    EXPECT_TRUE(older.mixedCallPointsShown());
    EXPECT_FALSE(older.doubleOutputShown());
}

// The page itself: what the user types and clicks reaches the image.
// A zone name reaches the keypads whole or not at all: the cell editor
// takes 16 characters, the heading says so, and a longer name (pasted)
// is refused with the zone keeping its name.
TEST_F(ZoneEditorTest, ZoneNamesAreHeldToSixteenCharacters) {
    test::ScriptedDialogs dialogs;
    i18n::LanguageTable texts;
    ASSERT_TRUE(i18n::LoadLanguage(texts, test::ResourcesFolder() + QStringLiteral("/language/"),
                                   QStringLiteral("English"), dialogs));
    console::ZoneEditor page(image, cliente, false, texts, dialogs);
    QTableWidget* grid = page.grid();
    struct Case {
        QString typed;
        bool taken;
    };
    for (const Case& c :
         {Case{QString(17, u'x'), false}, Case{QString(300, u'y'), false},
          Case{QString(16, u'z'), true}, Case{QStringLiteral("Boiler room"), true}}) {
        const QString kept = image.Zone.at(3).Descrizione;
        grid->item(3, 2)->setText(c.typed);
        EXPECT_EQ(image.Zone.at(3).Descrizione, c.taken ? c.typed : kept) << c.typed.size();
        EXPECT_EQ(grid->item(3, 2)->text(), image.Zone.at(3).Descrizione) << "the cell shows it";
    }
    EXPECT_EQ(grid->horizontalHeaderItem(2)->toolTip(), texts.lookupText(10666).arg(16));
    grid->setCurrentCell(3, 2);
    grid->editItem(grid->item(3, 2));
    auto* editor = grid->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->maxLength(), 16);
}

TEST_F(ZoneEditorTest, PageWritesRenamesTimesAndUnlockedThresholdsIntoTheImage) {
    test::ScriptedDialogs dialogs;
    i18n::LanguageTable texts;
    ASSERT_TRUE(i18n::LoadLanguage(texts, test::ResourcesFolder() + QStringLiteral("/language/"),
                                   QStringLiteral("English"), dialogs));
    image.Zone.at(5).TPreallarme = 2;
    console::ZoneEditor page(image, cliente, false, texts, dialogs);
    QTableWidget* grid = page.grid();
    ASSERT_EQ(grid->rowCount(), 24);
    EXPECT_EQ(grid->item(4, 2)->text(), image.Zone.at(4).Descrizione);
    EXPECT_FALSE(grid->item(4, 0)->flags().testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(grid->item(4, 1)->flags().testFlag(Qt::ItemIsEditable));

    grid->item(4, 2)->setText(QStringLiteral("Boiler room"));
    EXPECT_EQ(image.Zone.at(4).Descrizione, QStringLiteral("Boiler room"));

    grid->setCurrentCell(5, 2);
    EXPECT_EQ(page.logic().current(), 5);
    EXPECT_EQ(page.preAlarm()->value(), config::ZoneTimeSeconds(2));
    page.preAlarm()->stepUp();
    EXPECT_EQ(image.Zone.at(5).TPreallarme,
              config::ZoneTimeRaw(config::ZoneTimeSeconds(2) + console::kZoneTimeSpinStep));

    EXPECT_FALSE(page.readAction()->isEnabled()) << "no panel link given";
    EXPECT_FALSE(page.helpAction()->isEnabled()) << "no help given";

    QLineEdit* sapri = page.threshold(console::ThresholdBox::ApertoRiposo);
    EXPECT_FALSE(sapri->isEnabled());
    dialogs.answerNext(DialogAnswer::No);
    page.onUnlockClicked();
    EXPECT_FALSE(sapri->isEnabled());
    dialogs.answerNext(DialogAnswer::Yes);
    page.onUnlockClicked();
    EXPECT_TRUE(sapri->isEnabled());
    sapri->setText(config::ThresholdText(170));
    emit sapri->editingFinished();
    EXPECT_EQ(image.Zone.at(5).Sapri, 170);

    sapri->setText(QStringLiteral("x"));
    dialogs.clear();
    emit sapri->editingFinished();
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_EQ(dialogs.shown().front().kind, MessageKind::Error);
    EXPECT_TRUE(dialogs.shown().front().text.contains(QStringLiteral("\"x\"")));
    EXPECT_EQ(image.Zone.at(5).Sapri, 170);

    // A time longer than the box's usual range survives storing the zone.
    image.Zone.at(6).TRicognizione = 100;
    grid->setCurrentCell(6, 2);
    EXPECT_EQ(page.investigation()->value(), config::ZoneTimeSeconds(100));
    page.box(console::ZoneBox::Nacs)->click();
    EXPECT_TRUE(Has(image.Zone.at(6).Opt, config::ZoneOption::Nacs));
    EXPECT_EQ(image.Zone.at(6).TRicognizione, 100);

    grid->setCurrentCell(5, 2);
    page.box(console::ZoneBox::ZoneStileb)->click();
    EXPECT_TRUE(Has(image.Zone.at(5).Opt, config::ZoneOption::DoubleOutputGas));
    EXPECT_EQ(
        image.Zone.at(5).Sapri,
        config::ThresholdPreset(config::ZoneType::DoubleOutputGas, cliente.Rel_firmware).Sapri);
    EXPECT_TRUE(page.box(console::ZoneBox::Uscite)->isEnabled());
}

// A panel link that plays a read or a send on the image.
class FakeTransfer final : public console::ConfigTransfer {
public:
    std::function<void(transfer::TransferMode)> onRun;
    std::vector<std::pair<transfer::TransferMode, transfer::SectionSet>> runs;
    int followUps = 0;

    bool run(transfer::TransferMode mode, transfer::SectionSet sections,
             const transfer::PanelStep& then = {}) override {
        runs.emplace_back(mode, sections);
        if (then) ++followUps;
        if (onRun) onRun(mode);
        return true;
    }
    bool readEventLog() override {
        ADD_FAILURE() << "the zones page read the event log";
        return false;
    }
};

TEST_F(ZoneEditorTest, PageReadsAndSendsTheZonesAloneAndShowsWhatWasRead) {
    test::ScriptedDialogs dialogs;
    i18n::LanguageTable texts;
    FakeTransfer transfer;
    // The page's transfers go through a session, as the main window's do.
    test::MemoryCustomerStore store;
    console::ConsoleState state;
    VirtualClock clock;
    console::ConsoleSession session(state, store, dialogs, clock);
    const console::PanelRun throughSession = [&](transfer::TransferMode mode,
                                                 transfer::SectionSet sections,
                                                 const transfer::PanelStep& then) {
        return session.transferSections(mode, transfer, sections, then);
    };
    int helpOpened = 0;
    console::ZoneEditor page(image, cliente, false, texts, dialogs, throughSession,
                             [&helpOpened] { ++helpOpened; });
    ASSERT_EQ(page.grid()->rowCount(), 24);
    page.helpAction()->trigger();
    EXPECT_EQ(helpOpened, 1);

    // The panel turns out to be a 2-zone model with its own zone names.
    transfer.onRun = [&](transfer::TransferMode) {
        page.readAction()->trigger();  // a second read while one runs is ignored
        cliente.TipoCentrale = panel::PanelTypeByte(panel::PanelTypeCode::Talvo2);
        image.Zone.at(1).Descrizione = QStringLiteral("From the panel");
        image.Zone.at(0).TPreallarme = 3;
    };
    page.grid()->setCurrentCell(5, 2);
    page.readAction()->trigger();
    ASSERT_EQ(transfer.runs.size(), 1U);
    EXPECT_EQ(transfer.runs.front().first, transfer::TransferMode::Read);
    EXPECT_EQ(transfer.runs.front().second, transfer::SectionSet{transfer::Section::Zones});
    EXPECT_EQ(transfer.followUps, 1) << "the keypads' zone names follow in the same session";
    EXPECT_EQ(page.grid()->rowCount(), 2);
    EXPECT_EQ(page.grid()->item(1, 2)->text(), QStringLiteral("From the panel"));
    EXPECT_EQ(page.logic().current(), 0);
    EXPECT_EQ(page.preAlarm()->value(), config::ZoneTimeSeconds(3));

    // A send first stores what the boxes hold.
    dialogs.answerNext(DialogAnswer::Yes);
    page.onUnlockClicked();
    page.threshold(console::ThresholdBox::AllarmeCorto)->setText(config::ThresholdText(60));
    std::uint8_t sentSalca = 0;
    transfer.onRun = [&](transfer::TransferMode) { sentSalca = image.Zone.at(0).Salca; };
    page.sendAction()->trigger();
    ASSERT_EQ(transfer.runs.size(), 2U);
    EXPECT_EQ(transfer.runs.back().first, transfer::TransferMode::Send);
    EXPECT_EQ(sentSalca, 60);

    // ... and does not send a zone whose threshold text was refused.
    page.threshold(console::ThresholdBox::AllarmeCorto)->setText(QStringLiteral("?"));
    page.sendAction()->trigger();
    EXPECT_EQ(transfer.runs.size(), 2U);
}

}  // namespace
}  // namespace talvo
