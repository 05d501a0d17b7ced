#include "console/ui/ExtinguishingEditor.h"
#include "console/ui/logic/ExtinguishingEditorLogic.h"
#include "tests/console/ui/EditorFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace talvo {
namespace {

using config::ActivationMode;
using console::ExtinguishingEditor;
using console::ExtinguishingEditorLogic;
using console::InputBox;
using console::ModuleBoxes;

class ExtinguishingEditorTest : public test::EditorFixture {};

TEST_F(ExtinguishingEditorTest, ShowAndStoreRoundTripAModule) {
    config::Tag_ModuloExt& m = image.ModuliExt.at(1);
    m = config::Tag_ModuloExt{1,           QStringLiteral("Archive"),
                              1,           120,
                              30,          0x81,
                              0x42,        0x24,
                              0x18,        0b0111'1111,
                              0b0000'0111, 20,
                              45};
    const config::Tag_GlobalBuffer before = image;
    ExtinguishingEditorLogic logic(image, cliente, true);
    const ModuleBoxes boxes = logic.show(1);
    EXPECT_EQ(logic.current(), 1);
    EXPECT_TRUE(boxes.zones.at(0));
    EXPECT_TRUE(boxes.zones.at(7));
    EXPECT_TRUE(boxes.zones.at(9));
    EXPECT_TRUE(boxes.zones.at(27)) << "zones 25-32 are kept though never shown";
    EXPECT_EQ(boxes.mode, ActivationMode::All);
    EXPECT_FALSE(boxes.noValveLimit);
    EXPECT_EQ(boxes.valveSeconds, 120);
    EXPECT_EQ(boxes.preExtinguishingSeconds, 30);
    EXPECT_EQ(boxes.manualPreExtinguishingSeconds, 45);
    EXPECT_EQ(boxes.resetInhibitMinutes, 20);
    for (int i = 0; i < console::kInputBoxCount; ++i) EXPECT_TRUE(boxes.inputs.at(i)) << i;
    logic.store(boxes);
    EXPECT_EQ(image, before);
}

TEST_F(ExtinguishingEditorTest, ModeAndInputBitsAndHiddenStyleB) {
    struct Case {
        ActivationMode mode;
        bool advanced;
        bool styleB;  // what the style-B boxes hold
        std::uint8_t a;
        std::uint8_t b;
    };
    const Case cases[] = {
        {ActivationMode::Or, true, false, 0x00, 0x00},
        {ActivationMode::And, true, false, 0x01, 0x00},
        {ActivationMode::All, true, false, 0x01, 0x01},
        {ActivationMode::Or, true, true, 0x0E, 0x00},
        // Without the advanced mode the hidden style-B boxes write 1.
        {ActivationMode::Or, false, false, 0x0E, 0x00},
    };
    for (const Case& c : cases) {
        image.ModuliExt.at(0).Opzioni_A = 0;
        image.ModuliExt.at(0).Opzioni_B = 0;
        ExtinguishingEditorLogic logic(image, cliente, c.advanced);
        ModuleBoxes boxes = logic.show(0);
        boxes.mode = c.mode;
        for (InputBox box : {InputBox::StileBEsti, InputBox::StileBInit, InputBox::IngrStileB})
            boxes.setInput(box, c.styleB);
        logic.store(boxes);
        EXPECT_EQ(image.ModuliExt.at(0).Opzioni_A, c.a) << static_cast<int>(c.mode);
        EXPECT_EQ(image.ModuliExt.at(0).Opzioni_B, c.b) << static_cast<int>(c.mode);
        EXPECT_EQ(logic.show(0).mode, c.mode);
    }
    // Each other box writes its own bit.
    const std::tuple<InputBox, bool, int> bits[] = {{InputBox::NcEsti, false, 4},
                                                    {InputBox::NcInit, false, 5},
                                                    {InputBox::IngrNc, false, 6},
                                                    {InputBox::IngrConferma, true, 1},
                                                    {InputBox::ManualPreExtinguishing, true, 2}};
    for (const auto& [box, optionsB, bit] : bits) {
        image.ModuliExt.at(0).Opzioni_A = 0;
        image.ModuliExt.at(0).Opzioni_B = 0;
        ExtinguishingEditorLogic logic(image, cliente, true);
        ModuleBoxes boxes = logic.show(0);
        boxes.setInput(box, true);
        logic.store(boxes);
        const config::Tag_ModuloExt& m = image.ModuliExt.at(0);
        EXPECT_EQ(optionsB ? m.Opzioni_B : m.Opzioni_A, 1 << bit) << static_cast<int>(box);
        EXPECT_EQ(optionsB ? m.Opzioni_A : m.Opzioni_B, 0) << static_cast<int>(box);
    }
}

TEST_F(ExtinguishingEditorTest, TimesFollowTheFirmware) {
    struct Case {
        const char* firmware;
        int valveMaximum;
        int valveStep;
        int preMaximum;
        int preStep;
        int preTyped;
        int preRounded;
        std::uint8_t preStored;
    };
    const Case cases[] = {
        {"1.0", 250, 1, 600, 5, 32, 30, 6},
        {"1.1", 300, 5, 60, 1, 32, 32, 32},
    };
    for (const Case& c : cases) {
        cliente.Rel_firmware = QString::fromLatin1(c.firmware);
        ExtinguishingEditorLogic logic(image, cliente, false);
        EXPECT_EQ(logic.valveRange().maximum, c.valveMaximum);
        EXPECT_EQ(logic.valveRange().step, c.valveStep);
        EXPECT_EQ(logic.preExtinguishingRange().maximum, c.preMaximum);
        EXPECT_EQ(logic.preExtinguishingRange().step, c.preStep);
        const int rounded = console::RoundToStep(c.preTyped, logic.preExtinguishingRange().step);
        EXPECT_EQ(rounded, c.preRounded) << c.firmware;
        ModuleBoxes boxes = logic.show(0);
        boxes.preExtinguishingSeconds = rounded;
        logic.store(boxes);
        EXPECT_EQ(image.ModuliExt.at(0).Preestinz, c.preStored) << c.firmware;
        EXPECT_EQ(logic.newerModule(), c.valveStep == 5);
        EXPECT_EQ(logic.inputShown(InputBox::IngrConferma), !logic.newerModule());
        EXPECT_EQ(logic.inputShown(InputBox::ManualPreExtinguishing), logic.newerModule());
    }
    EXPECT_EQ(console::RoundToStep(62, 5), 60);
    EXPECT_EQ(console::RoundToStep(63, 5), 65);
}

TEST_F(ExtinguishingEditorTest, SmallModelShowsFourZonesKeepsTheRestAndOneModule) {
    cliente.TipoCentrale = panel::PanelTypeByte(panel::PanelTypeCode::Talvo4);
    image.ModuliExt.at(0).Zone_A = 0xF3;
    image.ModuliExt.at(0).Zone_B = 0x0F;
    image.ModuliExt.at(0).Zone_C = 0x81;
    image.ModuliExt.at(0).Opzioni_A = 0x0E;  // style B set, as any store leaves it
    image.ModuliExt.at(1).Presente = 0;
    const config::Tag_GlobalBuffer before = image;
    ExtinguishingEditor page(image, cliente, false, englishTexts(), dialogs);
    page.show();
    EXPECT_EQ(image, before) << "showing stores nothing";
    for (int zone = 0; zone < console::kModuleZoneBoxes; ++zone)
        EXPECT_EQ(page.zoneBox(zone)->isVisible(), zone < 4) << zone;
    EXPECT_FALSE(page.inputBox(InputBox::StileBEsti)->isVisible());

    page.zoneBox(1)->click();
    EXPECT_EQ(image.ModuliExt.at(0).Zone_A, 0xF1) << "zones 5-8 kept";
    EXPECT_EQ(image.ModuliExt.at(0).Zone_B, 0x0F);
    EXPECT_EQ(image.ModuliExt.at(0).Zone_C, 0x81);

    // The second module is grey: a click changes neither it nor the page.
    page.onCellClicked(1, ExtinguishingEditor::kPresenceColumn);
    EXPECT_EQ(image.ModuliExt.at(1).Presente, 0);
    EXPECT_EQ(page.logic().current(), 0);
    EXPECT_FALSE(page.grid()->item(1, 1)->flags().testFlag(Qt::ItemIsSelectable));
}

TEST_F(ExtinguishingEditorTest, PageStoresEachChangeOfTheChosenModule) {
    cliente.Rel_firmware = QStringLiteral("1.1");
    image.ModuliExt.at(0).ElettroOn = 0;
    image.ModuliExt.at(1).ElettroOn = 90;
    image.ModuliExt.at(1).Presente = 0;
    test::FakeTransfer transfer;
    ExtinguishingEditor page(image, cliente, true, englishTexts(), dialogs,
                             throughSession(transfer));
    page.show();
    EXPECT_TRUE(page.noValveLimit()->isChecked());
    EXPECT_FALSE(page.valveTime()->isEnabled());
    EXPECT_TRUE(page.manualPreExtinguishing()->isVisible());

    page.onCellClicked(1, ExtinguishingEditor::kPresenceColumn);
    EXPECT_EQ(page.logic().current(), 1);
    EXPECT_EQ(image.ModuliExt.at(1).Presente, 1);
    EXPECT_TRUE(page.grid()->item(1, 0)->data(ExtinguishingEditor::kMarkRole).toBool());
    EXPECT_FALSE(page.noValveLimit()->isChecked());
    EXPECT_EQ(page.valveTime()->value(), 90);

    page.valveTime()->setValue(62);
    emit page.valveTime()->editingFinished();
    EXPECT_EQ(page.valveTime()->value(), 60);
    EXPECT_EQ(image.ModuliExt.at(1).ElettroOn, 60);
    page.noValveLimit()->click();
    EXPECT_EQ(image.ModuliExt.at(1).ElettroOn, 0);
    page.modeButton(ActivationMode::And)->click();
    EXPECT_EQ(config::ActivationModeOf(image.ModuliExt.at(1)), ActivationMode::And);
    page.inputBox(InputBox::ManualPreExtinguishing)->click();
    EXPECT_TRUE(page.manualPreExtinguishing()->isEnabled());
    page.manualPreExtinguishing()->setValue(40);
    EXPECT_EQ(image.ModuliExt.at(1).TPreestinzManuale, 40);
    page.inputBox(InputBox::ManualPreExtinguishing)->click();
    EXPECT_EQ(image.ModuliExt.at(1).TPreestinzManuale, 0);
    page.grid()->item(1, 1)->setText(QStringLiteral("Server room"));
    EXPECT_EQ(image.ModuliExt.at(1).Descrizione, QStringLiteral("Server room"));
    EXPECT_EQ(image.ModuliExt.at(0).ElettroOn, 0) << "module 0 untouched";

    page.sendAction()->trigger();
    ASSERT_EQ(transfer.runs.size(), 1U);
    EXPECT_EQ(transfer.runs.front().second, transfer::SectionSet{transfer::Section::Modules});
    EXPECT_EQ(page.logic().current(), 0) << "a send shows module 0";
}

}  // namespace
}  // namespace talvo
