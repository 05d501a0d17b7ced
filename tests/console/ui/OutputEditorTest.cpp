#include "console/ui/OutputEditor.h"
#include "console/ui/PatternSquare.h"
#include "console/ui/logic/OutputEditorLogic.h"
#include "tests/console/ui/EditorFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace talvo {
namespace {

using console::OutputBox;
using console::OutputBoxes;
using console::OutputEditorLogic;
using console::PatternRow;

class OutputEditorTest : public test::EditorFixture {};

void Click(QWidget* target, Qt::MouseButton button) {
    const QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

TEST_F(OutputEditorTest, ShowAndStoreRoundTripEveryByte) {
    image.Uscite = {0x81, 0x42, 0x25, 0x18, 0xFF, 120, 0xA5, 0xF9};
    const config::Tag_GlobalBuffer before = image;
    OutputEditorLogic logic(image, cliente);
    const OutputBoxes boxes = logic.show();
    EXPECT_EQ(boxes.patterns, (std::array<std::uint8_t, 5>{0x81, 0x25, 0x42, 0x18, 0xFF}));
    EXPECT_TRUE(boxes.step(PatternRow::PreNac1, 0));
    EXPECT_TRUE(boxes.step(PatternRow::PreNac1, 7));
    EXPECT_FALSE(boxes.step(PatternRow::PreNac1, 1));
    EXPECT_TRUE(boxes.isChecked(OutputBox::PGMAllarme));
    EXPECT_FALSE(boxes.isChecked(OutputBox::PGMPreall));
    EXPECT_TRUE(boxes.isChecked(OutputBox::PGMBit7));
    EXPECT_TRUE(boxes.isChecked(OutputBox::Allarme));
    EXPECT_FALSE(boxes.isChecked(OutputBox::Guasto));
    EXPECT_FALSE(boxes.isChecked(OutputBox::Nac1));
    EXPECT_TRUE(boxes.isChecked(OutputBox::Nac2));
    EXPECT_EQ(boxes.delaySeconds, 600);
    EXPECT_EQ(logic.store(boxes), boxes);
    EXPECT_EQ(image, before) << "bits 4-7 of TacitUscite have no box and are kept";
}

TEST_F(OutputEditorTest, AlarmPatternsKeepStepOneOn) {
    struct Case {
        const char* firmware;
        std::uint8_t allNac1;
        std::uint8_t allNac2;
        std::uint8_t storedNac1;
        std::uint8_t storedNac2;
    };
    const Case cases[] = {
        {"1.2", 0, 0, 1, 0},              // NAC2 may stay silent from 1.1
        {"1.1", 0, 0, 1, 0},              //
        {"1.0", 0, 0, 1, 1},              // below 1.1 neither may
        {"1.0", 0x40, 0x02, 0x41, 0x03},  // a pattern of its own gets step 1 too
        {"1.2", 0xF0, 0x02, 0xF1, 0x02},  // NAC2's from 1.1 is kept as it is
        {"1.2", 0xFF, 0, 0xFF, 0},
    };
    for (const Case& c : cases) {
        cliente.Rel_firmware = QString::fromLatin1(c.firmware);
        image.Uscite.PatternAllNac1 = c.allNac1;
        image.Uscite.PatternAllNac2 = c.allNac2;
        OutputEditorLogic logic(image, cliente);
        const OutputBoxes shown = logic.store(logic.show());
        EXPECT_EQ(image.Uscite.PatternAllNac1, c.storedNac1) << c.firmware << " " << +c.allNac1;
        EXPECT_EQ(image.Uscite.PatternAllNac2, c.storedNac2) << c.firmware << " " << +c.allNac2;
        EXPECT_EQ(shown.patterns.at(1), c.storedNac1) << "the page shows what was stored";
    }
}

TEST_F(OutputEditorTest, DelayInStepsOfFiveSeconds) {
    OutputEditorLogic logic(image, cliente);
    OutputBoxes boxes = logic.show();
    for (const auto& [seconds, raw] : {std::pair{600, 120}, {0, 0}, {10, 2}, {590, 118}}) {
        boxes.delaySeconds = seconds;
        static_cast<void>(logic.store(boxes));
        EXPECT_EQ(image.Uscite.TempoRitardo, raw);
        EXPECT_EQ(logic.show().delaySeconds, seconds);
    }
}

TEST_F(OutputEditorTest, PageTogglesSquaresByTheirPicturesAndStoresAtOnce) {
    image.Uscite.PatternAllNac1 = 0x01;
    image.Uscite.FunzionePGM = 0;
    const config::Tag_GlobalBuffer before = image;
    test::FakeTransfer transfer;
    console::OutputEditor page(image, cliente, false, englishTexts(), dialogs,
                               throughSession(transfer));
    page.show();
    EXPECT_EQ(image, before) << "showing stores nothing";
    EXPECT_FALSE(page.nonSilenceableGroup()->isVisible()) << "advanced mode only";

    // Square 12: step 4 of the NAC1 alarm pattern, by the square and by its
    // on picture alike.
    console::PatternSquare* square12 = page.square(PatternRow::AllNac1, 3);
    ASSERT_EQ(square12->number(), 12);
    EXPECT_EQ(square12->pictureTag(), 23);
    Click(square12, Qt::LeftButton);
    EXPECT_EQ(image.Uscite.PatternAllNac1, 0x09);
    EXPECT_TRUE(square12->isOn());
    EXPECT_EQ(square12->pictureTag(), 24);
    Click(square12->picture(), Qt::LeftButton);
    EXPECT_EQ(image.Uscite.PatternAllNac1, 0x01);
    Click(square12->picture(), Qt::RightButton);
    EXPECT_EQ(image.Uscite.PatternAllNac1, 0x01) << "other buttons do nothing";

    // The last step of the NAC1 alarm pattern cannot be cleared.
    Click(page.square(PatternRow::AllNac1, 0), Qt::LeftButton);
    EXPECT_EQ(image.Uscite.PatternAllNac1, 0x01);
    EXPECT_TRUE(page.square(PatternRow::AllNac1, 0)->isOn());

    Click(page.square(PatternRow::Rele, 7), Qt::LeftButton);
    EXPECT_EQ(image.Uscite.PatternRele, before.Uscite.PatternRele ^ 0x80);
    page.box(OutputBox::PGMReset)->click();
    EXPECT_EQ(image.Uscite.FunzionePGM, 0x08);
    page.box(OutputBox::PGMBit7)->click();
    EXPECT_EQ(image.Uscite.FunzionePGM, 0x88);
    page.telecomDelay()->stepUp();
    EXPECT_EQ(image.Uscite.TempoRitardo, before.Uscite.TempoRitardo + 2);

    transfer.onRun = [&](transfer::TransferMode mode) {
        if (mode == transfer::TransferMode::Read) image.Uscite.PatternPreNac2 = 0x55;
    };
    page.readAction()->trigger();
    ASSERT_EQ(transfer.runs.size(), 1U);
    EXPECT_EQ(transfer.runs.front().second, transfer::SectionSet{transfer::Section::Outputs});
    EXPECT_TRUE(page.square(PatternRow::PreNac2, 0)->isOn());
    EXPECT_FALSE(page.square(PatternRow::PreNac2, 1)->isOn());
    page.sendAction()->trigger();
    EXPECT_EQ(transfer.runs.size(), 2U);
}

TEST_F(OutputEditorTest, AdvancedModeShowsTheNonSilenceableBoxes) {
    console::OutputEditor page(image, cliente, true, englishTexts(), dialogs);
    page.show();
    EXPECT_TRUE(page.nonSilenceableGroup()->isVisible());
    page.box(OutputBox::Nac1)->click();
    EXPECT_EQ(image.Uscite.TacitUscite & 0x04, 0x04);
}

}  // namespace
}  // namespace talvo
