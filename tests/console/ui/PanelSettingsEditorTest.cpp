#include "common/config/ConfigReset.h"
#include "common/config/TimeUnits.h"
#include "common/i18n/LanguageLoading.h"
#include "common/panel/PanelModel.h"
#include "console/ui/PanelSettingsEditor.h"
#include "console/ui/logic/PanelSettingsLogic.h"
#include "tests/console/ui/EditorFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>

#include <gtest/gtest.h>

namespace talvo {
namespace {

using console::PanelSettingsBoxes;
using console::PanelSettingsLogic;

TEST(SwitchTime, TextsAndMinutes) {
    struct Case {
        std::uint16_t minutes;
        const char* text;
    };
    const Case cases[] = {{0xFFFF, "__:__"}, {0, "00:00"},    {59, "00:59"},
                          {60, "01:00"},     {1439, "23:59"}, {22 * 60 + 5, "22:05"}};
    for (const Case& c : cases) {
        EXPECT_EQ(console::SwitchTimeText(c.minutes), QString::fromLatin1(c.text)) << c.minutes;
        if (c.minutes != 0xFFFF) {
            EXPECT_EQ(console::SwitchMinutesFromText(QString::fromLatin1(c.text)), c.minutes);
        }
    }
}

TEST(SwitchTime, TypedTextsReadOrRefused) {
    struct Case {
        const char* text;
        std::optional<std::uint16_t> minutes;
    };
    const Case cases[] = {
        {"__:__", 0},       // nothing typed reads as midnight
        {"07:__", 7 * 60},  // missing minutes read as 0
        {"__:30", 30},      //
        {"23:59", 1439},    //
        {"24:00", std::nullopt},
        {"99:99", std::nullopt},  // once 6039 minutes: a switch that never comes
        {"12:60", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(console::SwitchMinutesFromText(QString::fromLatin1(c.text)), c.minutes) << c.text;
}

TEST(BcdCode, TextsAndValues) {
    struct Case {
        std::uint16_t value;
        const char* text;
    };
    const Case cases[] = {{0x5807, "5807"}, {0x0000, "0000"}, {0x0042, "0042"},
                          {0x9999, "9999"}, {0x5A07, ""},     {0xFFFF, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(console::BcdCodeText(c.value), QString::fromLatin1(c.text)) << c.value;

    const std::pair<const char*, std::uint16_t> typed[] = {
        {"5807", 0x5807}, {"12", 0x0012}, {"", 0}, {"x1", 0}};
    for (const auto& [text, value] : typed)
        EXPECT_EQ(console::BcdCodeFromText(QString::fromLatin1(text)), value) << text;
}

class PanelSettingsEditorTest : public test::EditorFixture {};

TEST_F(PanelSettingsEditorTest, ShowAndStoreRoundTripEveryField) {
    config::Tag_Centrale& c = image.Centrale;
    c.Giorno_Notte = 0xFFFF;
    c.Automatico_Giorno = 0;
    c.Notte_Giorno = 7 * 60 + 30;
    c.Automatico_Notte = 1;
    c.Codice = 0x1234;
    c.CodiceFineEstinzione = 0x0007;
    c.Finestra_Allarme = 120;
    c.TOut_Tacitazione = 3;
    c.Riarmo_Spegnimento = 15;
    c.Riarmo_Stabilizzaz = 5;
    c.Rit_Avviso = 25;
    c.DataCentrale = 30;
    c.OraCentrale = 13 * 60 + 14;
    const config::Tag_GlobalBuffer before = image;

    PanelSettingsLogic logic(image, cliente);
    const PanelSettingsBoxes boxes = logic.show();
    EXPECT_FALSE(boxes.day.checked);
    EXPECT_EQ(boxes.day.text, console::EmptySwitchTimeText());
    EXPECT_TRUE(boxes.night.checked);
    EXPECT_EQ(boxes.night.text, QStringLiteral("07:30"));
    EXPECT_EQ(boxes.userCode, QStringLiteral("1234"));
    EXPECT_EQ(boxes.endCode, QStringLiteral("0007"));
    EXPECT_EQ(boxes.alarmWindowSeconds, 600);
    EXPECT_EQ(boxes.silenceSeconds, 15);
    EXPECT_EQ(boxes.resetOff, 15);
    EXPECT_EQ(boxes.resetSettle, 5);
    EXPECT_EQ(boxes.warningDelay, 25);
    EXPECT_EQ(boxes.panelClock, QDateTime(QDate(2000, 1, 31), QTime(13, 14)));

    EXPECT_FALSE(logic.store(boxes).has_value());
    EXPECT_EQ(image, before);
}

TEST_F(PanelSettingsEditorTest, StoreWritesTheRulesOfEachBox) {
    PanelSettingsLogic logic(image, cliente);
    PanelSettingsBoxes boxes = logic.show();
    boxes.day = {false, QStringLiteral("10:00")};
    boxes.night = {true, QStringLiteral("06:45")};
    boxes.userCode = QStringLiteral("5807");
    boxes.endCode = QString();
    boxes.alarmWindowSeconds = 600;
    boxes.silenceSeconds = 35;
    boxes.panelClock = QDateTime(QDate(2000, 1, 31), QTime(8, 5));
    ASSERT_FALSE(logic.store(boxes).has_value());

    const config::Tag_Centrale& c = image.Centrale;
    EXPECT_EQ(c.Giorno_Notte, 0xFFFF);
    EXPECT_EQ(c.Automatico_Giorno, 0);
    EXPECT_EQ(c.Notte_Giorno, 6 * 60 + 45);
    EXPECT_EQ(c.Automatico_Notte, 1);
    EXPECT_EQ(c.Codice, 0x5807);
    EXPECT_EQ(c.CodiceFineEstinzione, 0);
    EXPECT_EQ(c.Finestra_Allarme, 120);
    EXPECT_EQ(c.TOut_Tacitazione, 7);
    EXPECT_EQ(c.DataCentrale, 30);
    EXPECT_EQ(c.OraCentrale, 8 * 60 + 5);
}

// Midnight is a switch time like any other: it shows and stores as 00:00,
// never as the time the box held before.
TEST_F(PanelSettingsEditorTest, MidnightShowsAsMidnight) {
    image.Centrale.Giorno_Notte = 0;
    image.Centrale.Automatico_Giorno = 1;
    image.Centrale.Notte_Giorno = 0xFFFF;
    image.Centrale.Automatico_Notte = 0;
    PanelSettingsLogic logic(image, cliente);
    const PanelSettingsBoxes boxes = logic.show();
    EXPECT_TRUE(boxes.day.checked);
    EXPECT_EQ(boxes.day.text, QStringLiteral("00:00"));
    const config::Tag_GlobalBuffer before = image;
    ASSERT_FALSE(logic.store(boxes).has_value());
    EXPECT_EQ(image, before);
}

TEST_F(PanelSettingsEditorTest, AnImpossibleSwitchTimeIsRefusedAndKeepsItsFields) {
    image.Centrale.Giorno_Notte = 20 * 60;
    image.Centrale.Notte_Giorno = 0xFFFF;
    PanelSettingsLogic logic(image, cliente);
    PanelSettingsBoxes boxes = logic.show();
    boxes.day.text = QStringLiteral("99:99");
    boxes.night = {true, QStringLiteral("12:60")};
    boxes.resetOff = 3;

    EXPECT_EQ(logic.store(boxes), console::SwitchTimeFault::Day);
    EXPECT_EQ(image.Centrale.Giorno_Notte, 20 * 60);
    EXPECT_EQ(image.Centrale.Notte_Giorno, 0xFFFF);
    EXPECT_EQ(image.Centrale.Automatico_Notte, 0);
    EXPECT_EQ(image.Centrale.Riarmo_Spegnimento, 3) << "the other boxes do not wait";

    boxes.day.text = QStringLiteral("21:00");
    EXPECT_EQ(logic.store(boxes), console::SwitchTimeFault::Night);
    EXPECT_EQ(image.Centrale.Giorno_Notte, 21 * 60);
}

TEST_F(PanelSettingsEditorTest, WarningDelayFollowsTheFirmwareText) {
    struct Case {
        const char* firmware;
        int maximum;
        int shown;  // of a stored 45
    };
    // "1.10" is below "1.2" as text, though above it as a number.
    const Case cases[] = {{"1.0", 9999, 45}, {"1.10", 9999, 45}, {"1.2", 30, 30}, {"1.3", 30, 30}};
    for (const Case& c : cases) {
        cliente.Rel_firmware = QString::fromLatin1(c.firmware);
        image.Centrale.Rit_Avviso = 45;
        PanelSettingsLogic logic(image, cliente);
        EXPECT_EQ(logic.warningDelayMaximum(), c.maximum) << c.firmware;
        const PanelSettingsBoxes boxes = logic.show();
        EXPECT_EQ(boxes.warningDelay, c.shown) << c.firmware;
        ASSERT_FALSE(logic.store(boxes).has_value());
        EXPECT_EQ(image.Centrale.Rit_Avviso, c.shown) << c.firmware;
    }
}

// The image holds no clock unless one was read from a panel: the page then
// stores none, so that a send gives the panel the computer's clock.
TEST_F(PanelSettingsEditorTest, AnUnsetClockStaysUnsetUntilPicked) {
    image.Centrale.DataCentrale = 0;
    image.Centrale.OraCentrale = 0;
    PanelSettingsLogic logic(image, cliente);
    PanelSettingsBoxes boxes = logic.show();
    EXPECT_FALSE(boxes.panelClock.has_value());
    ASSERT_FALSE(logic.store(boxes).has_value());
    EXPECT_EQ(image.Centrale.DataCentrale, 0);
    EXPECT_EQ(image.Centrale.OraCentrale, 0);

    EXPECT_EQ(console::FirstPanelDate(), QDate(2000, 1, 1));
    EXPECT_EQ(config::PanelDays(console::LastPanelDate()), 0xFFFF);
    EXPECT_FALSE(config::PanelDays(console::LastPanelDate().addDays(1)).has_value());

    const QDateTime now(QDate(2026, 12, 13), QTime(10, 0));
    EXPECT_FALSE(PanelSettingsLogic::ComputerClockEarlier(now, std::nullopt));
    EXPECT_FALSE(PanelSettingsLogic::ComputerClockEarlier(now, now.addSecs(-60)));
    EXPECT_TRUE(PanelSettingsLogic::ComputerClockEarlier(now, now.addSecs(60)));
}

// The page: showing it changes nothing; what the user types reaches the
// image at once; a read or send locks the user code.
TEST_F(PanelSettingsEditorTest, PageShowsStoresAndLocksTheUserCode) {
    image.Centrale.Giorno_Notte = 0xFFFF;
    image.Centrale.Notte_Giorno = 6 * 60;
    image.Centrale.Automatico_Notte = 1;
    image.Centrale.DataCentrale = 0;
    image.Centrale.OraCentrale = 0;
    const config::Tag_GlobalBuffer before = image;
    test::FakeTransfer transfer;
    console::PanelSettingsEditor page(image, cliente, englishTexts(), dialogs, clock,
                                      throughSession(transfer));
    page.show();
    EXPECT_EQ(image, before);
    EXPECT_FALSE(page.dayBox()->isChecked());
    EXPECT_FALSE(page.dayTime()->isEnabled());
    EXPECT_EQ(page.dayTime()->displayText(), QStringLiteral("__:__"));
    EXPECT_EQ(page.nightTime()->displayText(), QStringLiteral("06:00"));
    // No clock in the image: the pickers show the computer's.
    EXPECT_EQ(page.datePicker()->date(), clock.currentDateTime().date());
    EXPECT_EQ(page.datePicker()->minimumDate(), QDate(2000, 1, 1));
    EXPECT_EQ(page.datePicker()->maximumDate(), console::LastPanelDate());

    page.dayBox()->click();
    EXPECT_TRUE(page.dayTime()->isEnabled());
    page.dayTime()->setText(QStringLiteral("2130"));
    emit page.dayTime()->editingFinished();
    EXPECT_EQ(image.Centrale.Giorno_Notte, 21 * 60 + 30);
    EXPECT_EQ(image.Centrale.Automatico_Giorno, 1);

    page.dayTime()->setText(QStringLiteral("2575"));
    emit page.dayTime()->editingFinished();
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("25:75")));
    EXPECT_EQ(image.Centrale.Giorno_Notte, 21 * 60 + 30);

    page.alarmWindow()->stepUp();
    EXPECT_EQ(image.Centrale.Finestra_Allarme, before.Centrale.Finestra_Allarme + 1);
    EXPECT_EQ(page.alarmWindow()->singleStep(), 5);

    // Digits only, four at most.
    page.userCode()->clear();
    for (const char* key : {"1", "a", "2", "3", "4", "5"}) {
        QString typed = page.userCode()->text() + QString::fromLatin1(key);
        int pos = static_cast<int>(typed.size());
        if (page.userCode()->validator()->validate(typed, pos) == QValidator::Acceptable &&
            typed.size() <= page.userCode()->maxLength())
            page.userCode()->setText(typed);
    }
    EXPECT_EQ(page.userCode()->text(), QStringLiteral("1234"));
    emit page.userCode()->textEdited(page.userCode()->text());
    EXPECT_EQ(image.Centrale.Codice, 0x1234);

    page.datePicker()->setDate(QDate(2000, 1, 31));
    EXPECT_EQ(image.Centrale.DataCentrale, 30);

    EXPECT_TRUE(page.userCodeGroup()->isEnabled());
    page.readAction()->trigger();
    ASSERT_EQ(transfer.runs.size(), 1U);
    EXPECT_EQ(transfer.runs.front().second, transfer::SectionSet{transfer::Section::PanelSettings});
    EXPECT_FALSE(page.userCodeGroup()->isEnabled());
}

TEST_F(PanelSettingsEditorTest, PageReShowsWhatAReadBroughtAndSendRefusesABadTime) {
    test::FakeTransfer transfer;
    console::PanelSettingsEditor page(image, cliente, englishTexts(), dialogs, clock,
                                      throughSession(transfer));
    transfer.onRun = [&](transfer::TransferMode) {
        cliente.Rel_firmware = QStringLiteral("1.0");
        image.Centrale.Rit_Avviso = 500;
        image.Centrale.Giorno_Notte = 0;
        image.Centrale.DataCentrale = 365;
        image.Centrale.OraCentrale = 61;
    };
    cliente.Rel_firmware = QStringLiteral("1.2");
    page.readAction()->trigger();
    EXPECT_EQ(page.warningDelay()->maximum(), 9999);
    EXPECT_EQ(page.warningDelay()->value(), 500);
    EXPECT_EQ(page.dayTime()->displayText(), QStringLiteral("00:00"));
    EXPECT_EQ(page.datePicker()->date(), QDate(2000, 12, 31));
    EXPECT_EQ(page.timePicker()->time(), QTime(1, 1));

    // The computer's clock (2026) is later than the panel's: no question.
    page.computerClockButton()->click();
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(config::PanelDate(image.Centrale.DataCentrale), clock.currentDateTime().date());

    transfer.onRun = nullptr;
    page.dayBox()->setChecked(true);
    page.dayTime()->setText(QStringLiteral("3000"));
    page.sendAction()->trigger();
    EXPECT_EQ(transfer.runs.size(), 1U) << "a bad time is not sent";
    EXPECT_FALSE(dialogs.shown().empty());
}

TEST_F(PanelSettingsEditorTest, ComputerClockEarlierThanThePanelsAsksFirst) {
    image.Centrale.DataCentrale =
        static_cast<std::uint16_t>(*config::PanelDays(clock.currentDateTime().date().addDays(10)));
    const config::Tag_GlobalBuffer before = image;
    console::PanelSettingsEditor page(image, cliente, englishTexts(), dialogs, clock);
    dialogs.answerNext(DialogAnswer::No);
    page.computerClockButton()->click();
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_EQ(image, before);
    dialogs.answerNext(DialogAnswer::Yes);
    page.computerClockButton()->click();
    EXPECT_EQ(config::PanelDate(image.Centrale.DataCentrale), clock.currentDateTime().date());
}

}  // namespace
}  // namespace talvo
