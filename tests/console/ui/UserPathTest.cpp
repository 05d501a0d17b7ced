// An installer's whole path through the main window, offscreen and in real
// time: an 8/24 customer edited on every editor page by its controls, saved,
// closed and opened again, then sent to talvo-panelsim over a
// pseudo-terminal together with the keypads' language texts. The panel's
// memory and keypad texts are compared with what the pages were given, so a
// page that shows an edit but never writes it into the image fails here.

#include "common/config/ConfigReset.h"
#include "common/config/Thresholds.h"
#include "common/i18n/ConsoleText.h"
#include "common/panel/PanelModel.h"
#include "common/platform/UserSettings.h"
#include "common/transfer/sections/WireCodec.h"
#include "console/ui/ConsoleWiring.h"
#include "console/ui/CustomerForm.h"
#include "console/ui/DeviceListEditor.h"
#include "console/ui/ExtinguishingEditor.h"
#include "console/ui/KeypadTextsDialog.h"
#include "console/ui/OutputEditor.h"
#include "console/ui/PanelSettingsEditor.h"
#include "console/ui/PatternSquare.h"
#include "console/ui/ZoneEditor.h"
#include "panelsim/PanelState.h"
#include "panelsim/SimulatorProcess.h"
#include "panelsim/StateFile.h"
#include "tests/console/ui/SessionFixture.h"
#include "tests/support/DataFolder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <memory>

namespace talvo {
namespace {

using console::DeviceList;
using console::OutputBox;
using console::PatternRow;
using console::ThresholdBox;
using console::ZoneBox;

constexpr int kExpansionsNode = 2;
constexpr int kExtinguishingNode = 3;
constexpr int kPowerStationsNode = 4;
constexpr int kRemoteModulesNode = 5;
constexpr int kZonesNode = 6;
constexpr int kOutputsNode = 7;
constexpr int kPanelSettingsNode = 8;

const QString kCustomer = QStringLiteral("Verdi Impianti Srl");

// Keys as a keyboard sends them: the line edit's own input handling (mask,
// validator, textEdited) runs, then Return finishes the edit.
void TypeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, static_cast<int>(c.toUpper().unicode()), Qt::NoModifier,
                        QString(c));
        QApplication::sendEvent(edit, &press);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
}

void LeftClick(QWidget* target) {
    const QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

QByteArray Bytes(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

QByteArray Memory(const panelsim::PanelState& panel, int address, int length) {
    return Bytes(std::span(panel.memory)
                     .subspan(static_cast<std::size_t>(address), static_cast<std::size_t>(length)));
}

// A keypad text as the panel keeps it; an unset one is empty.
QByteArray KeypadText(const panelsim::PanelState& panel, int keypad, int number) {
    const auto& texts = panel.keypads.at(static_cast<std::size_t>(keypad)).texts;
    const auto found = texts.find(number);
    return found == texts.end() ? QByteArray() : found->second;
}

// The image as the customer tables keep it: everything but the panel's
// clock, which is never stored.
config::Tag_GlobalBuffer WithoutClock(config::Tag_GlobalBuffer image) {
    image.Centrale.DataCentrale = 0;
    image.Centrale.OraCentrale = 0;
    return image;
}

class UserPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::LoadEnglishState(state, dialogs);
        state.settings.DataPath = folder.file(QStringLiteral("Data"));
        const QString failure = test::MakeCurrentDataFolder(state.settings.DataPath, dialogs);
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();

        panelFile = folder.file(QStringLiteral("panel.json"));
        QString error;
        ASSERT_TRUE(
            panel.start({QStringLiteral("--model"), QStringLiteral("8"), QStringLiteral("--baud"),
                         QStringLiteral("0"), QStringLiteral("--save"), panelFile},
                        &error))
            << error.toStdString();
        IniFile settings = UserSettings::open(QStringLiteral("Software\\Talvoi"));
        settings.writeString(QStringLiteral("Communication"), QStringLiteral("Device1"),
                             panel.devicePath());
        ASSERT_TRUE(settings.save());
        state.settings.LocalPort = 1;

        wiring = std::make_unique<console::ConsoleWiring>(state, dialogs, clock, port);
        session = &wiring->session;

        config::Tag_Cliente cliente;
        config::Tag_GlobalBuffer image;
        config::ResetImage(image, cliente, session->resetSources());
        cliente.Nome = kCustomer;
        cliente.TipoCentrale = panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24);
        ASSERT_TRUE(wiring->store.saveCustomer(QString(), cliente, image));
        session->listCustomers(console::CustomerOrder::Nome);

        window = &wiring->makeWindow();
        window->show();
        QApplication::processEvents();
        dialogs.clear();
    }

    void openCustomer() {
        QTreeWidget* list = window->customerList();
        ASSERT_EQ(list->topLevelItemCount(), 1);
        list->setCurrentItem(list->topLevelItem(0));
        window->run(console::Command::OpenCustomer);
        ASSERT_EQ(session->cliente().Nome, kCustomer);
    }

    // A keypad language "Prova": the title lines and the names of zones 1-14.
    QString keypadLanguageFolder() {
        const QString root = folder.file(QStringLiteral("keypads"));
        const QString language = root + QStringLiteral("/Prova");
        EXPECT_TRUE(QDir().mkpath(language));
        QFile file(language + QStringLiteral("/Prova.lcd5"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray lines = "C16TALVO\r\nC16Fire panel\r\n";
        for (int zone = 1; zone <= 14; ++zone)
            lines += QStringLiteral("L16Zone %1\r\n").arg(zone, 2, 10, QLatin1Char('0')).toLatin1();
        EXPECT_EQ(file.write(lines), lines.size());
        return root + QLatin1Char('/');
    }

    template <typename Page>
    Page* showNode(int position) {
        window->pageTree()->setCurrentItem(window->nodeItem(position));
        QApplication::processEvents();
        return qobject_cast<Page*>(window->currentPage());
    }

    test::TestFolder folder;
    test::ScriptedDialogs dialogs;
    console::ConsoleState state;
    panelsim::SimulatorProcess panel;
    QString panelFile;
    SystemClock clock;
    link::TComm port;
    std::unique_ptr<console::ConsoleWiring> wiring;
    console::ConsoleSession* session = nullptr;
    console::MainWindow* window = nullptr;
};

TEST_F(UserPathTest, EveryPagesEditsAreSavedReopenedAndReachThePanel) {
    openCustomer();
    EXPECT_EQ(window->nodeItem(0)->text(0), QStringLiteral("Talvo - 8/24 - 1.3"));
    const config::Tag_GlobalBuffer opened = session->working();
    config::Tag_GlobalBuffer expected = opened;

    // Panel settings: every box of the page.
    auto* settings = showNode<console::PanelSettingsEditor>(kPanelSettingsNode);
    ASSERT_NE(settings, nullptr);
    settings->alarmWindow()->setValue(90);
    settings->silenceTimeout()->setValue(300);
    settings->resetOff()->setValue(11);
    settings->resetSettle()->setValue(4);
    settings->warningDelay()->setValue(7);
    TypeInto(settings->userCode(), QStringLiteral("1234"));
    TypeInto(settings->endCode(), QStringLiteral("4321"));
    for (QCheckBox* box : {settings->dayBox(), settings->nightBox()})
        if (!box->isChecked()) box->click();
    TypeInto(settings->dayTime(), QStringLiteral("0730"));
    TypeInto(settings->nightTime(), QStringLiteral("2215"));
    expected.Centrale.Finestra_Allarme = 18;
    expected.Centrale.TOut_Tacitazione = 60;
    expected.Centrale.Riarmo_Spegnimento = 11;
    expected.Centrale.Riarmo_Stabilizzaz = 4;
    expected.Centrale.Rit_Avviso = 7;
    expected.Centrale.Codice = 0x1234;
    expected.Centrale.CodiceFineEstinzione = 0x4321;
    expected.Centrale.Giorno_Notte = 7 * 60 + 30;
    expected.Centrale.Notte_Giorno = 22 * 60 + 15;
    expected.Centrale.Automatico_Giorno = 1;
    expected.Centrale.Automatico_Notte = 1;
    EXPECT_EQ(session->working().Centrale, expected.Centrale);

    // Zones: a panel-board zone and a zone of the first expansion board.
    auto* zones = showNode<console::ZoneEditor>(kZonesNode);
    ASSERT_NE(zones, nullptr);
    ASSERT_EQ(zones->grid()->rowCount(), 24);
    zones->grid()->setCurrentCell(1, 2);
    zones->grid()->item(1, 2)->setText(QStringLiteral("Magazzino nord"));
    zones->preAlarm()->setValue(90);
    zones->box(ZoneBox::Nacs)->click();
    dialogs.answerNext(DialogAnswer::Yes);  // the threshold warning
    zones->onUnlockClicked();
    TypeInto(zones->threshold(ThresholdBox::AllarmeCorto), config::ThresholdText(60));
    zones->grid()->setCurrentCell(12, 2);
    zones->grid()->item(12, 2)->setText(QStringLiteral("Scala B"));
    zones->investigation()->setValue(30);
    expected.Zone[1].Descrizione = QStringLiteral("Magazzino nord");
    expected.Zone[1].TPreallarme = 18;
    expected.Zone[1].Opt = static_cast<std::uint8_t>(opened.Zone[1].Opt | 0x10);
    expected.Zone[1].Salca = 60;
    expected.Zone[12].Descrizione = QStringLiteral("Scala B");
    expected.Zone[12].TRicognizione = 6;
    EXPECT_EQ(session->working().Zone, expected.Zone);

    // Outputs: a step of two patterns, an output that cannot be silenced,
    // the telecommunication delay.
    auto* outputs = showNode<console::OutputEditor>(kOutputsNode);
    ASSERT_NE(outputs, nullptr);
    LeftClick(outputs->square(PatternRow::PreNac1, 2));
    LeftClick(outputs->square(PatternRow::Rele, 5));
    outputs->box(OutputBox::Nac2)->click();
    outputs->telecomDelay()->setValue(120);
    expected.Uscite.PatternPreNac1 = static_cast<std::uint8_t>(opened.Uscite.PatternPreNac1 ^ 0x04);
    expected.Uscite.PatternRele = static_cast<std::uint8_t>(opened.Uscite.PatternRele ^ 0x20);
    expected.Uscite.TacitUscite = static_cast<std::uint8_t>(opened.Uscite.TacitUscite ^ 0x08);
    expected.Uscite.TempoRitardo = 24;
    EXPECT_EQ(session->working().Uscite, expected.Uscite);

    // Extinguishing: the second module fitted, renamed and set.
    auto* modules = showNode<console::ExtinguishingEditor>(kExtinguishingNode);
    ASSERT_NE(modules, nullptr);
    modules->onCellClicked(1, console::ExtinguishingEditor::kPresenceColumn);
    ASSERT_EQ(modules->logic().current(), 1);
    modules->grid()
        ->item(1, console::ExtinguishingEditor::kNameColumn)
        ->setText(QStringLiteral("Sala server"));
    modules->zoneBox(12)->click();
    ASSERT_TRUE(modules->noValveLimit()->isChecked()) << "the reset module's valve has no limit";
    modules->noValveLimit()->click();
    modules->valveTime()->setValue(120);
    modules->preExtinguishing()->setValue(20);
    modules->manualPreExtinguishing()->setValue(15);
    modules->resetInhibit()->setValue(5);
    config::Tag_ModuloExt& module = expected.ModuliExt[1];
    module.Presente = 1;
    module.Descrizione = QStringLiteral("Sala server");
    module.Zone_B = static_cast<std::uint8_t>(opened.ModuliExt[1].Zone_B ^ 0x10);
    module.ElettroOn = 120;
    module.Preestinz = 20;
    module.TPreestinzManuale = 15;
    module.TInibizioneReset = 5;
    // Outside the advanced mode the style-B inputs are hidden and stored as
    // set, in the module left as well as in the one chosen.
    for (config::Tag_ModuloExt& stored : expected.ModuliExt)
        stored.Opzioni_A = static_cast<std::uint8_t>(stored.Opzioni_A | 0x0E);
    EXPECT_EQ(session->working().ModuliExt, expected.ModuliExt);

    // The three device grids: presence by a click, names typed.
    const auto editDevices = [this](int node, DeviceList list, int row, const QString& name) {
        auto* devices = showNode<console::DeviceListEditor>(node);
        ASSERT_NE(devices, nullptr);
        ASSERT_EQ(devices->logic().list(), list);
        devices->onCellClicked(row, console::DeviceListEditor::kPresenceColumn);
        devices->grid()->item(row, console::DeviceListEditor::kNameColumn)->setText(name);
    };
    editDevices(kExpansionsNode, DeviceList::Expansions, 0, QStringLiteral("Piano terra"));
    editDevices(kPowerStationsNode, DeviceList::PowerStations, 2, QStringLiteral("Alimentatore"));
    editDevices(kRemoteModulesNode, DeviceList::RemoteModules, 2, QStringLiteral("Reception"));
    editDevices(kRemoteModulesNode, DeviceList::RemoteModules, 5, QStringLiteral("Portineria"));
    expected.Espansioni[0] = {1, QStringLiteral("Piano terra")};
    expected.Stazioni[2] = {1, QStringLiteral("Alimentatore")};
    expected.Lcds[2] = {1, QStringLiteral("Reception")};
    expected.Sinottici[1] = {1, QStringLiteral("Portineria")};

    // Nothing else moved: no page writes more than its rules say.
    EXPECT_EQ(WithoutClock(session->working()), WithoutClock(expected));
    EXPECT_TRUE(session->unsavedChanges());

    // Save through the customer form, close the customer, open it again.
    QTimer::singleShot(0, [] {
        auto* form = qobject_cast<console::CustomerForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        form->okButton->click();
        if (form->isVisible()) form->reject();
    });
    window->run(console::Command::SaveConfiguration);
    ASSERT_FALSE(session->unsavedChanges()) << dialogs.lastText().toStdString();
    window->run(console::Command::NewCustomer);
    ASSERT_TRUE(session->cliente().Nome.isEmpty());
    ASSERT_NE(WithoutClock(session->working()), WithoutClock(expected));
    session->listCustomers(console::CustomerOrder::Nome);
    window->run(console::Command::NewCustomer);  // the list again
    openCustomer();
    EXPECT_EQ(WithoutClock(session->working()), WithoutClock(expected));

    // The pages show what came back.
    settings = showNode<console::PanelSettingsEditor>(kPanelSettingsNode);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->userCode()->text(), QStringLiteral("1234"));
    EXPECT_EQ(settings->dayTime()->text(), QStringLiteral("07:30"));
    EXPECT_EQ(settings->silenceTimeout()->value(), 300);
    zones = showNode<console::ZoneEditor>(kZonesNode);
    ASSERT_NE(zones, nullptr);
    EXPECT_EQ(zones->grid()->item(12, 2)->text(), QStringLiteral("Scala B"));
    modules = showNode<console::ExtinguishingEditor>(kExtinguishingNode);
    ASSERT_NE(modules, nullptr);
    EXPECT_EQ(modules->grid()->item(1, console::ExtinguishingEditor::kNameColumn)->text(),
              QStringLiteral("Sala server"));
    auto* remote = showNode<console::DeviceListEditor>(kRemoteModulesNode);
    ASSERT_NE(remote, nullptr);
    EXPECT_TRUE(remote->grid()
                    ->item(2, console::DeviceListEditor::kPresenceColumn)
                    ->data(console::DeviceListEditor::kMarkRole)
                    .toBool());
    EXPECT_FALSE(session->unsavedChanges()) << "showing the pages changed nothing";

    // Every section to the panel, then the keypads' language texts.
    window->pageTree()->setCurrentItem(window->nodeItem(0));
    window->onPageDoubleClicked();
    ASSERT_EQ(window->nodeItem(0)->data(0, Qt::CheckStateRole), Qt::Checked);
    dialogs.clear();
    window->run(console::Command::Send);
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.lastText().toStdString();
    // Each keypad command waits 150 ms for the keypad: a short keypad file
    // keeps this real-time part short.
    state.settings.LanguageFolder = keypadLanguageFolder();
    QString language;
    QTimer::singleShot(0, [&] {
        auto* keypadTexts =
            qobject_cast<console::KeypadTextsDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(keypadTexts, nullptr);
        language = keypadTexts->languages()->currentText();
        dialogs.answerNext(DialogAnswer::Yes);
        keypadTexts->sendAction()->trigger();
        keypadTexts->reject();
    });
    window->run(console::Command::LcdStrings);
    EXPECT_EQ(language, QStringLiteral("PROVA"));
    ASSERT_EQ(dialogs.shown().size(), 1u) << dialogs.lastText().toStdString();
    EXPECT_EQ(dialogs.shown()[0].text, state.texts.lookupText(i18n::kAskSendKeypadTextsText));

    ASSERT_TRUE(panel.stop()) << panel.errorOutput().toStdString();
    QString error;
    const auto sent =
        panelsim::LoadStateFile(panelFile, panelsim::PanelState::factoryDefault(8, 0x13), &error);
    ASSERT_TRUE(sent.has_value()) << error.toStdString();

    // Byte by byte where the panel keeps what the pages were given.
    namespace wire = transfer::wire;
    EXPECT_EQ(Memory(*sent, wire::kZoneBlockAddress, wire::kZoneBlockLength),
              Bytes(transfer::PackZoneBlock(expected.Zone, 0)));
    EXPECT_EQ(sent->memory[wire::kZoneBlockAddress + 4], 60) << "zone 2's Salca";
    EXPECT_EQ(sent->memory[wire::kZoneBlockAddress + 33], 18) << "zone 2's pre-alarm time";
    EXPECT_EQ(Memory(*sent, wire::kOptionPlanesAddress, wire::kOptionPlanesLength),
              Bytes(transfer::PackOptionPlanes(expected.Zone, 0)));
    EXPECT_EQ(Bytes(sent->expansions[0].image),
              Bytes(transfer::PackExpansionImage(expected.Zone, 0)));
    EXPECT_EQ(sent->expansions[0].image[40 + 4], 6) << "zone 13's investigation time";
    EXPECT_EQ(Memory(*sent, wire::kPatternsAddress, wire::kPatternsLength),
              Bytes(std::array<std::uint8_t, 5>{
                  expected.Uscite.PatternPreNac1, expected.Uscite.PatternPreNac2,
                  expected.Uscite.PatternAllNac1, expected.Uscite.PatternAllNac2,
                  expected.Uscite.PatternRele}));
    EXPECT_EQ(sent->memory[wire::kSilenceTimeoutAddress], 60);
    EXPECT_EQ(sent->memory[wire::kDelayTimeAddress], 24);
    EXPECT_EQ(sent->memory[wire::kAlarmWindowAddress], 18);
    EXPECT_EQ(Memory(*sent, wire::kPgmAddress, 2),
              Bytes(std::array{expected.Uscite.FunzionePGM, expected.Uscite.TacitUscite}));
    EXPECT_EQ(Memory(*sent, wire::kResetTimesAddress, 2), QByteArray("\x0B\x04", 2));
    EXPECT_EQ(Memory(*sent, wire::kWarningDelayAddress, 2), QByteArray("\x00\x07", 2));
    EXPECT_EQ(Memory(*sent, wire::kSwitchTimesAddress, 6),
              QByteArray("\x01\xC2\x05\x37\x12\x34", 6));
    EXPECT_EQ(Memory(*sent, wire::kEndCodeAddress, 2), QByteArray("\x43\x21", 2));
    // Presence A: module 2 (bit 1), expansion board 1 (bit 2), power
    // station 3 (bit 6). B: keypad 3 (bit 2), synoptic 2 (bit 5).
    EXPECT_EQ(sent->memory[wire::kPresenceAAddress], 0x46);
    EXPECT_EQ(sent->memory[wire::kPresenceBAddress], 0x24);
    EXPECT_EQ(Bytes(sent->modules[1].data),
              Bytes(transfer::PackModule(expected.ModuliExt[1], QStringLiteral("1.3"))));
    EXPECT_EQ(sent->modules[1].data[0], 120 / 5) << "the valve time in units of 5 s";

    // The keypad the image holds fitted got the texts, zone names included;
    // the panel's other keypads, fitted there but not in the image, none.
    EXPECT_EQ(KeypadText(*sent, 2, 0), QByteArray("     TALVO      "));
    EXPECT_EQ(KeypadText(*sent, 2, 3), QByteArray("Magazzino nord  "));
    EXPECT_EQ(KeypadText(*sent, 2, 14), QByteArray("Scala B         "));
    EXPECT_EQ(KeypadText(*sent, 2, 15), QByteArray("Zone 14         "));
    for (const int keypad : {0, 1, 3})
        EXPECT_TRUE(sent->keypads.at(static_cast<std::size_t>(keypad)).texts.empty()) << keypad;
}

}  // namespace
}  // namespace talvo
