#include "ScriptedDialogs.h"
#include "TestFolders.h"
#include "core/LanguageLoading.h"
#include "data/ConfigReset.h"
#include "data/Firmware.h"
#include "data/PanelModel.h"
#include "data/Thresholds.h"
#include "data/TimeUnits.h"
#include "ui/Zone.h"
#include "ui/logic/ZoneEditorLogic.h"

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
int BitNo(ZoneOption option) { return static_cast<int>(option); }
bool Has(std::uint8_t opt, ZoneOption option) { return (opt & Bit(BitNo(option))) != 0; }

class ZoneEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetImage(image, cliente, ResetSources{NumberText, QStringLiteral("0001"), QDateTime()});
        cliente.TipoCentrale = PanelTypeByte(PanelTypeCode::Talvo8_24);
        cliente.Rel_firmware = QStringLiteral("1.1");
    }

    Tag_GlobalBuffer image;
    Tag_Cliente cliente;
};

TEST_F(ZoneEditorTest, ShowAndStoreRoundTripTimesOptionsAndThresholds) {
    Tag_Zona& zone = image.Zone.at(3);
    zone.Opt = static_cast<std::uint8_t>(Bit(0) | Bit(2) | Bit(3) | Bit(4));
    zone.TPreallarme = 6;
    zone.TRicognizione = 24;
    zone.Sapri = 200;
    zone.Srial = 140;
    zone.Scaco = 100;
    zone.Salca = 40;
    const Tag_GlobalBuffer before = image;

    ZoneEditorLogic logic(image, cliente, false);
    ZoneBoxes boxes = logic.show(3);
    EXPECT_EQ(logic.current(), 3);
    EXPECT_TRUE(boxes.isChecked(ZoneBox::VerificaAllarmi));
    EXPECT_FALSE(boxes.isChecked(ZoneBox::Rilevazone));
    EXPECT_TRUE(boxes.isChecked(ZoneBox::OCTacitabile));
    EXPECT_TRUE(boxes.isChecked(ZoneBox::Nacs));
    EXPECT_FALSE(boxes.isChecked(ZoneBox::CallPointMisti));
    EXPECT_EQ(boxes.preAlarmSeconds, 6 * 5);
    EXPECT_EQ(boxes.investigationSeconds, 24 * 5);
    EXPECT_EQ(boxes.thresholds.at(0), ThresholdText(200));
    EXPECT_EQ(boxes.thresholds.at(1), ThresholdText(140));
    EXPECT_EQ(boxes.thresholds.at(2), ThresholdText(100));
    EXPECT_EQ(boxes.thresholds.at(3), ThresholdText(40));

    // Storing what is shown changes nothing.
    EXPECT_FALSE(logic.store(boxes).has_value());
    EXPECT_EQ(image, before);

    boxes.setChecked(ZoneBox::Nacs, false);
    boxes.setChecked(ZoneBox::CallPointMisti, true);
    boxes.preAlarmSeconds = 300;
    boxes.investigationSeconds = 70;
    boxes.thresholds.at(static_cast<std::size_t>(ThresholdBox::ApertoRiposo)) = ThresholdText(185);
    boxes.thresholds.at(static_cast<std::size_t>(ThresholdBox::CallPoint)) = ThresholdText(119);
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

    const ZoneBoxes again = logic.show(3);
    EXPECT_EQ(again.checked, boxes.checked);
    EXPECT_EQ(again.thresholds, boxes.thresholds);
}

TEST_F(ZoneEditorTest, RowsFollowTheModelAndBoardsNameTheExpansions) {
    const std::pair<PanelTypeCode, int> models[] = {
        {PanelTypeCode::Talvo2, 2}, {PanelTypeCode::Talvo4, 4}, {PanelTypeCode::Talvo8_24, 24}};
    for (const auto& [model, rows] : models) {
        cliente.TipoCentrale = PanelTypeByte(model);
        EXPECT_EQ(ZoneEditorLogic(image, cliente, false).zoneRows(), rows);
    }

    image.Espansioni.at(0) = Tag_Espansione{1, QStringLiteral("East wing")};
    image.Espansioni.at(1) = Tag_Espansione{0, QStringLiteral("West wing")};
    ZoneEditorLogic logic(image, cliente, false);
    for (int zone = 0; zone < 8; ++zone)
        EXPECT_EQ(logic.boardText(zone, NumberText), NumberText(kPanelBoardText));
    for (int zone = 8; zone < 16; ++zone)
        EXPECT_EQ(logic.boardText(zone, NumberText), QStringLiteral("East wing"));
    for (int zone = 16; zone < 24; ++zone)
        EXPECT_EQ(logic.boardText(zone, NumberText), NumberText(kMissingExpansionText));
}

TEST_F(ZoneEditorTest, NamesOfZonesTheModelDoesNotShowAreKept) {
    cliente.TipoCentrale = PanelTypeByte(PanelTypeCode::Talvo2);
    const Tag_GlobalBuffer before = image;
    ZoneEditorLogic logic(image, cliente, false);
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
    ZoneEditorLogic logic(image, cliente, false);
    for (int zone = 0; zone < 24; ++zone)
        EXPECT_EQ(logic.show(zone).isEnabled(ZoneBox::GasDetect), zone % 8 == 0) << zone;
    ZoneEditorLogic advanced(image, cliente, true);
    EXPECT_TRUE(advanced.show(5).isEnabled(ZoneBox::GasDetect));
}

TEST_F(ZoneEditorTest, GasDetectorAndDoubleOutputSwitchBoxesAndPresets) {
    image.Zone.at(8).Opt = static_cast<std::uint8_t>(Bit(0) | Bit(1) | Bit(6));
    ZoneEditorLogic logic(image, cliente, false);
    ZoneBoxes boxes = logic.toggle(logic.show(8), ZoneBox::GasDetect, true);

    const Tag_Zona& zone = image.Zone.at(8);
    ZoneThresholds stored{zone.Sapri, zone.Srial, zone.Salca, zone.Scaco};
    EXPECT_EQ(stored, ThresholdPreset(ZoneType::GasDetector, cliente.Rel_firmware));
    EXPECT_TRUE(Has(zone.Opt, ZoneOption::GasOrPassThrough));
    EXPECT_FALSE(Has(zone.Opt, ZoneOption::AlarmVerification));
    EXPECT_FALSE(Has(zone.Opt, ZoneOption::Rilevazone));
    EXPECT_FALSE(Has(zone.Opt, ZoneOption::MixedCallPoints));
    for (ZoneBox box : {ZoneBox::CallPointMisti, ZoneBox::Rilevazone, ZoneBox::ZoneStileb,
                        ZoneBox::VerificaAllarmi})
        EXPECT_FALSE(boxes.isEnabled(box));
    EXPECT_EQ(boxes.thresholds.at(0), ThresholdText(zone.Sapri));
    EXPECT_EQ(ZoneEditorLogic::thresholdLabels(boxes).at(2), 10470);

    boxes = logic.toggle(boxes, ZoneBox::GasDetect, false);
    stored = {zone.Sapri, zone.Srial, zone.Salca, zone.Scaco};
    EXPECT_EQ(stored, ThresholdPreset(ZoneType::Standard, cliente.Rel_firmware));
    EXPECT_EQ(zone.Scaco, StandardScaco(cliente.Rel_firmware));
    EXPECT_TRUE(boxes.isEnabled(ZoneBox::VerificaAllarmi));
    EXPECT_EQ(ZoneEditorLogic::thresholdLabels(boxes).at(2), 10416);

    // A double-output zone hands bit 7 to the pass-through box.
    boxes = logic.toggle(boxes, ZoneBox::ZoneStileb, true);
    EXPECT_FALSE(boxes.isEnabled(ZoneBox::GasDetect));
    EXPECT_TRUE(boxes.isEnabled(ZoneBox::Uscite));
    boxes = logic.toggle(boxes, ZoneBox::Uscite, true);
    stored = {zone.Sapri, zone.Srial, zone.Salca, zone.Scaco};
    EXPECT_EQ(stored, ThresholdPreset(ZoneType::DoubleOutputGas, cliente.Rel_firmware));
    EXPECT_TRUE(Has(zone.Opt, ZoneOption::DoubleOutputGas));
    EXPECT_TRUE(Has(zone.Opt, ZoneOption::GasOrPassThrough));
    const ZoneBoxes shown = logic.show(8);
    EXPECT_TRUE(shown.isChecked(ZoneBox::Uscite));
    EXPECT_FALSE(shown.isChecked(ZoneBox::GasDetect));

    boxes = logic.toggle(shown, ZoneBox::ZoneStileb, false);
    EXPECT_FALSE(boxes.isChecked(ZoneBox::Uscite));
    EXPECT_FALSE(boxes.isEnabled(ZoneBox::Uscite));
    EXPECT_FALSE(Has(zone.Opt, ZoneOption::GasOrPassThrough));
    EXPECT_FALSE(Has(zone.Opt, ZoneOption::DoubleOutputGas));
}

TEST_F(ZoneEditorTest, ANonNumericThresholdKeepsItAndTheFieldsAfterIt) {
    ZoneEditorLogic logic(image, cliente, false);
    ZoneBoxes boxes = logic.show(1);
    const Tag_Zona before = image.Zone.at(1);
    boxes.thresholds.at(0) = ThresholdText(180);
    boxes.thresholds.at(1) = QStringLiteral("abc");
    boxes.thresholds.at(2) = ThresholdText(90);
    boxes.thresholds.at(3) = ThresholdText(45);
    boxes.preAlarmSeconds = 20;

    const std::optional<ThresholdFault> fault = logic.store(boxes);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->box, ThresholdBox::RiposoAllarme);
    EXPECT_EQ(fault->text, QStringLiteral("abc"));
    const Tag_Zona& zone = image.Zone.at(1);
    EXPECT_EQ(zone.Sapri, 180);
    EXPECT_EQ(zone.Srial, before.Srial);
    EXPECT_EQ(zone.Scaco, before.Scaco);
    EXPECT_EQ(zone.Salca, before.Salca);
    // The times do not wait for the thresholds.
    EXPECT_EQ(zone.TPreallarme, ZoneTimeRaw(20));
}

TEST_F(ZoneEditorTest, AThresholdBeyondTheByteIsRefusedNotWrapped) {
    ZoneEditorLogic logic(image, cliente, false);
    ZoneBoxes boxes = logic.show(0);
    const Tag_Zona before = image.Zone.at(0);
    boxes.thresholds.at(static_cast<std::size_t>(ThresholdBox::AllarmeCorto)) =
        QStringLiteral("40");

    const std::optional<ThresholdFault> fault = logic.store(boxes);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->box, ThresholdBox::AllarmeCorto);
    EXPECT_EQ(image.Zone.at(0).Salca, before.Salca);
}

TEST_F(ZoneEditorTest, FirmwareDecidesTheMixedCallPointAndDoubleOutputBoxes) {
    cliente.Rel_firmware = QStringLiteral("1.2");
    ZoneEditorLogic newer(image, cliente, false);
    EXPECT_FALSE(newer.mixedCallPointsShown());
    EXPECT_TRUE(newer.doubleOutputShown());
    image.Zone.at(2).Opt = 0;
    ZoneBoxes boxes = newer.show(2);
    EXPECT_FALSE(boxes.isChecked(ZoneBox::CallPointMisti));
    ASSERT_FALSE(newer.store(boxes).has_value());
    EXPECT_TRUE(Has(image.Zone.at(2).Opt, ZoneOption::MixedCallPoints));

    cliente.Rel_firmware = QStringLiteral("1.0");
    ZoneEditorLogic older(image, cliente, false);
    EXPECT_TRUE(older.mixedCallPointsShown());
    EXPECT_FALSE(older.doubleOutputShown());
}

// The page itself: what the user types and clicks reaches the image.
TEST_F(ZoneEditorTest, PageWritesRenamesTimesAndUnlockedThresholdsIntoTheImage) {
    test::ScriptedDialogs dialogs;
    LanguageTable texts;
    ASSERT_TRUE(LoadLanguage(texts, test::ResourcesFolder() + QStringLiteral("/language/"),
                             QStringLiteral("English"), dialogs));
    image.Zone.at(5).TPreallarme = 2;
    TfrmZone page(image, cliente, false, texts, dialogs);
    QTableWidget* grid = page.grid();
    ASSERT_EQ(grid->rowCount(), 24);
    EXPECT_EQ(grid->item(4, 2)->text(), image.Zone.at(4).Descrizione);
    EXPECT_FALSE(grid->item(4, 0)->flags().testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(grid->item(4, 1)->flags().testFlag(Qt::ItemIsEditable));

    grid->item(4, 2)->setText(QStringLiteral("Boiler room"));
    EXPECT_EQ(image.Zone.at(4).Descrizione, QStringLiteral("Boiler room"));

    grid->setCurrentCell(5, 2);
    EXPECT_EQ(page.logic().current(), 5);
    EXPECT_EQ(page.preAlarm()->value(), ZoneTimeSeconds(2));
    page.preAlarm()->stepUp();
    EXPECT_EQ(image.Zone.at(5).TPreallarme, ZoneTimeRaw(ZoneTimeSeconds(2) + kZoneTimeSpinStep));

    EXPECT_FALSE(page.readAction()->isEnabled()) << "no panel link given";
    EXPECT_FALSE(page.helpAction()->isEnabled()) << "no help given";

    QLineEdit* sapri = page.threshold(ThresholdBox::ApertoRiposo);
    EXPECT_FALSE(sapri->isEnabled());
    dialogs.answerNext(DialogAnswer::No);
    page.BitBtn1Click();
    EXPECT_FALSE(sapri->isEnabled());
    dialogs.answerNext(DialogAnswer::Yes);
    page.BitBtn1Click();
    EXPECT_TRUE(sapri->isEnabled());
    sapri->setText(ThresholdText(170));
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
    EXPECT_EQ(page.investigation()->value(), ZoneTimeSeconds(100));
    page.box(ZoneBox::Nacs)->click();
    EXPECT_TRUE(Has(image.Zone.at(6).Opt, ZoneOption::Nacs));
    EXPECT_EQ(image.Zone.at(6).TRicognizione, 100);

    grid->setCurrentCell(5, 2);
    page.box(ZoneBox::ZoneStileb)->click();
    EXPECT_TRUE(Has(image.Zone.at(5).Opt, ZoneOption::DoubleOutputGas));
    EXPECT_EQ(image.Zone.at(5).Sapri,
              ThresholdPreset(ZoneType::DoubleOutputGas, cliente.Rel_firmware).Sapri);
    EXPECT_TRUE(page.box(ZoneBox::Uscite)->isEnabled());
}

// A panel link that plays a read or a send on the image.
class FakeTransfer final : public ConfigTransfer {
public:
    std::function<void(TransferMode)> onRun;
    std::vector<std::pair<TransferMode, SectionSet>> runs;

    bool run(TransferMode mode, SectionSet sections) override {
        runs.emplace_back(mode, sections);
        if (onRun) onRun(mode);
        return true;
    }
};

TEST_F(ZoneEditorTest, PageReadsAndSendsTheZonesAloneAndShowsWhatWasRead) {
    test::ScriptedDialogs dialogs;
    LanguageTable texts;
    FakeTransfer transfer;
    int helpOpened = 0;
    TfrmZone page(image, cliente, false, texts, dialogs, &transfer,
                  [&helpOpened] { ++helpOpened; });
    ASSERT_EQ(page.grid()->rowCount(), 24);
    page.helpAction()->trigger();
    EXPECT_EQ(helpOpened, 1);

    // The panel turns out to be a 2-zone model with its own zone names.
    transfer.onRun = [&](TransferMode) {
        page.readAction()->trigger();  // a second read while one runs is ignored
        cliente.TipoCentrale = PanelTypeByte(PanelTypeCode::Talvo2);
        image.Zone.at(1).Descrizione = QStringLiteral("From the panel");
        image.Zone.at(0).TPreallarme = 3;
    };
    page.grid()->setCurrentCell(5, 2);
    page.readAction()->trigger();
    ASSERT_EQ(transfer.runs.size(), 1U);
    EXPECT_EQ(transfer.runs.front().first, TransferMode::Read);
    EXPECT_EQ(transfer.runs.front().second, SectionSet{Section::Zones});
    EXPECT_EQ(page.grid()->rowCount(), 2);
    EXPECT_EQ(page.grid()->item(1, 2)->text(), QStringLiteral("From the panel"));
    EXPECT_EQ(page.logic().current(), 0);
    EXPECT_EQ(page.preAlarm()->value(), ZoneTimeSeconds(3));

    // A send first stores what the boxes hold.
    dialogs.answerNext(DialogAnswer::Yes);
    page.BitBtn1Click();
    page.threshold(ThresholdBox::AllarmeCorto)->setText(ThresholdText(60));
    std::uint8_t sentSalca = 0;
    transfer.onRun = [&](TransferMode) { sentSalca = image.Zone.at(0).Salca; };
    page.sendAction()->trigger();
    ASSERT_EQ(transfer.runs.size(), 2U);
    EXPECT_EQ(transfer.runs.back().first, TransferMode::Send);
    EXPECT_EQ(sentSalca, 60);

    // ... and does not send a zone whose threshold text was refused.
    page.threshold(ThresholdBox::AllarmeCorto)->setText(QStringLiteral("?"));
    page.sendAction()->trigger();
    EXPECT_EQ(transfer.runs.size(), 2U);
}

}  // namespace
}  // namespace talvo
