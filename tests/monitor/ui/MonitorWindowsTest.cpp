#include "common/monitor/MonitorLanguage.h"
#include "monitor/ui/AlertPopup.h"
#include "monitor/ui/AlertSound.h"
#include "monitor/ui/DescriptionEditor.h"
#include "monitor/ui/MapWindow.h"
#include "monitor/ui/MimicWindow.h"
#include "monitor/ui/MonitorRuntime.h"
#include "monitor/ui/SettingsDialog.h"
#include "monitor/ui/logic/AlertContent.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolders.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstring>

namespace talvo::test {
namespace {

class MonitorWindowsTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(monitor::LoadMonitorLanguage(table_, folder_.path(), QStringLiteral("English"),
                                               ResourcesFolder()),
                  std::nullopt);
        state_.panels[1].Com = 2;
        state_.panels[1].Name = QStringLiteral("Office");
        state_.panels[2].Name = QStringLiteral("Lab");
        state_.panels[2].Zone[0] = QStringLiteral("Hall");
        state_.panels[2].Repeater[3] = QStringLiteral("Gate");
        state_.panels[4].Com = 3;
        state_.panels[4].Name = QStringLiteral("Warehouse");
        state_.flags.Destination[0] = QStringLiteral("chief@example.org");
        autostart_.places.configHome = folder_.file(QStringLiteral("config"));
        autostart_.places.configDirs = {folder_.file(QStringLiteral("xdg"))};
        autostart_.program = QStringLiteral("/opt/talvo/bin/talvo-monitor");
        autostart_.folder = folder_.file(QStringLiteral("site one"));
    }

    // A picture file of `size` in the test folder.
    QString picture(const QString& name, QSize size = {400, 300}) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::lightGray);
        const QString path = folder_.file(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    TestFolder folder_;
    i18n::LanguageTable table_;
    monitor::MonitorTexts texts_{table_};
    monitor::MonitorState state_;
    ScriptedDialogs dialogs_;
    monitor::AutostartTarget autostart_;
};

// --- Settings -------------------------------------------------------------

TEST_F(MonitorWindowsTest, SettingsTakeAPortFromAnotherPanelAndApplyWithOk) {
    monitor::SettingsDialog dialog(state_, texts_, dialogs_, autostart_);
    EXPECT_EQ(state_.flags.Dirty, 1);
    EXPECT_EQ(dialog.portBox(4)->currentIndex(), 3);
    EXPECT_EQ(dialog.nameBox(1)->text(), QStringLiteral("Office"));
    EXPECT_EQ(dialog.codeBox(0)->text(), QStringLiteral("5807"));
    EXPECT_FALSE(dialog.sourceBox()->isEnabled());

    dialog.portBox(1)->setCurrentIndex(3);
    emit dialog.portBox(1)->activated(3);
    EXPECT_EQ(dialog.portBox(4)->currentIndex(), 0);
    EXPECT_TRUE(dialog.noteLabel()->text().contains(QStringLiteral("Warehouse")));

    dialog.codeBox(1)->setText(QStringLiteral("0042"));
    dialog.autoStartBox()->setChecked(true);
    dialog.sendMailBox()->setChecked(true);
    EXPECT_TRUE(dialog.sourceBox()->isEnabled());
    dialog.sourceBox()->setText(QStringLiteral("monitor@example.org"));
    dialog.okButton()->click();

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialogs_.shown().empty());
    EXPECT_EQ(state_.panels[1].Com, 3);
    EXPECT_EQ(state_.panels[1].L2Code, 42);
    EXPECT_EQ(state_.panels[4].Com, 0);
    EXPECT_EQ(state_.flags.SendMail, 1);
    EXPECT_EQ(state_.flags.Source, QStringLiteral("monitor@example.org"));
    EXPECT_EQ(state_.flags.AutoStart, 1);
    EXPECT_TRUE(monitor::AutostartEnabled(autostart_.places));
    EXPECT_TRUE(folder_.read(QStringLiteral("config/autostart/talvo-monitor.desktop"))
                    .contains("--folder \"" + autostart_.folder.toUtf8() + "\""));
}

TEST_F(MonitorWindowsTest, ABadCodeBoxAppliesNothingAndKeepsTheWindowOpen) {
    const monitor::Panels before = state_.panels;
    monitor::SettingsDialog dialog(state_, texts_, dialogs_, autostart_);
    dialog.show();
    dialog.nameBox(0)->setText(QStringLiteral("Renamed"));
    dialog.portBox(0)->setCurrentIndex(5);
    dialog.codeBox(6)->clear();
    dialog.okButton()->click();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_EQ(dialogs_.shown()[0].kind, MessageKind::Error);
    EXPECT_TRUE(dialogs_.lastText().contains(QStringLiteral("Panel 7")));
    EXPECT_EQ(state_.panels, before);
    // Leaving without OK asks before the changed boxes are lost; No stays.
    dialogs_.answerNext(DialogAnswer::No);
    dialog.reject();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialogs_.shown().back().buttons, MessageButtons::YesNoDefaultNo);
}

TEST_F(MonitorWindowsTest, DefaultNamesAskFirstAndSayTheProceduresGo) {
    state_.procedures = {QStringLiteral("+++++0101+++++"), QStringLiteral("Call"),
                         QStringLiteral("-----0101-----")};
    monitor::SettingsDialog dialog(state_, texts_, dialogs_, autostart_);
    dialogs_.answerNext(DialogAnswer::No);
    dialog.defaultsButton()->click();
    EXPECT_EQ(dialogs_.shown().back().kind, MessageKind::Confirmation);
    EXPECT_TRUE(dialogs_.lastText().contains(QStringLiteral("procedures")));
    EXPECT_EQ(state_.procedures.size(), 3);
    EXPECT_EQ(dialog.nameBox(1)->text(), QStringLiteral("Office"));
    dialogs_.answerNext(DialogAnswer::Yes);
    dialog.defaultsButton()->click();
    EXPECT_TRUE(state_.procedures.isEmpty());
    EXPECT_EQ(dialog.nameBox(1)->text(), QStringLiteral("Panel  2"));
    EXPECT_EQ(state_.panels[2].Zone[0], QStringLiteral("Zone  1"));
}

TEST_F(MonitorWindowsTest, TheSettingsAskForDescriptionsAndTheMailServer) {
    monitor::SettingsDialog dialog(state_, texts_, dialogs_, autostart_);
    std::vector<int> descriptions;
    int mailServer = 0;
    QObject::connect(&dialog, &monitor::SettingsDialog::descriptionsRequested,
                     [&](int panel) { descriptions.push_back(panel); });
    QObject::connect(&dialog, &monitor::SettingsDialog::mailServerRequested, [&] { ++mailServer; });
    dialog.descriptionButton(5)->click();
    EXPECT_EQ(descriptions, std::vector<int>{5});
    EXPECT_EQ(state_.flags.EditPanel, 5);
    dialog.mailServerButton()->click();
    EXPECT_EQ(mailServer, 1);
}

TEST_F(MonitorWindowsTest, UntickingAutostartOfASystemWideEntryMasksIt) {
    folder_.write(QStringLiteral("xdg/autostart/talvo-monitor.desktop"),
                  "[Desktop Entry]\nType=Application\nExec=talvo-monitor\n");
    monitor::SettingsDialog dialog(state_, texts_, dialogs_, autostart_);
    EXPECT_TRUE(dialog.autoStartBox()->isChecked());
    dialog.autoStartBox()->setChecked(false);
    dialog.okButton()->click();
    EXPECT_EQ(state_.flags.AutoStart, 0);
    EXPECT_FALSE(monitor::AutostartEnabled(autostart_.places));
    EXPECT_TRUE(folder_.read(QStringLiteral("config/autostart/talvo-monitor.desktop"))
                    .contains("Hidden=true"));
}

// --- Descriptions -----------------------------------------------------------

TEST_F(MonitorWindowsTest, DescriptionsProceduresAndMailFlagsAreStoredWithOk) {
    monitor::DescriptionEditor editor(state_, 2, texts_, dialogs_);
    EXPECT_EQ(editor.grid()->item(0, 0)->text(), QStringLiteral("Zone  1"));
    EXPECT_EQ(editor.grid()->item(0, 1)->text(), QStringLiteral("Hall"));
    EXPECT_EQ(editor.grid()->item(39, 0)->text(), QStringLiteral("Repeater  4"));
    EXPECT_EQ(editor.grid()->item(39, 1)->text(), QStringLiteral("Gate"));
    EXPECT_FALSE(editor.grid()->item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(editor.mailBox(0)->text(), QStringLiteral("chief@example.org"));

    editor.grid()->item(1, 1)->setText(QStringLiteral("Kitchen"));
    editor.pages()->setCurrentIndex(1);
    EXPECT_EQ(editor.events()->currentRow(), 0);
    editor.procedure()->setPlainText(QStringLiteral("Evacuate the hall"));
    editor.events()->setCurrentRow(11);
    editor.procedure()->setPlainText(QStringLiteral("Open the gate\nCall the brigade"));
    editor.mailBox(0)->setChecked(true);
    editor.events()->setCurrentRow(12);
    EXPECT_TRUE(editor.procedure()->toPlainText().isEmpty());
    // Nothing reaches the state before OK.
    EXPECT_TRUE(state_.procedures.isEmpty());
    editor.events()->setCurrentRow(11);
    EXPECT_EQ(editor.procedure()->toPlainText(), QStringLiteral("Open the gate\nCall the brigade"));
    EXPECT_TRUE(editor.mailBox(0)->isChecked());
    editor.accept();

    EXPECT_EQ(state_.panels[2].Zone[1], QStringLiteral("Kitchen"));
    EXPECT_EQ(monitor::FindProcedure(state_.procedures, monitor::ProcedureKey(2, 11)),
              (QStringList{QStringLiteral("Open the gate"), QStringLiteral("Call the brigade")}));
    EXPECT_EQ(state_.procedures.count(QStringLiteral("+++++0212+++++")), 1);
    EXPECT_EQ(monitor::FindProcedure(state_.procedures, monitor::ProcedureKey(2, 0)),
              QStringList{QStringLiteral("Evacuate the hall")});
    EXPECT_TRUE(state_.mailFlags.sends(2, 11, 0));
    EXPECT_FALSE(state_.mailFlags.sends(2, 11, 1));
    EXPECT_EQ(state_.flags.Dirty, 1);
}

TEST_F(MonitorWindowsTest, CancelStoresNothing) {
    const monitor::MonitorState before = state_;
    monitor::DescriptionEditor editor(state_, 2, texts_, dialogs_);
    editor.grid()->item(0, 1)->setText(QStringLiteral("Changed"));
    editor.pages()->setCurrentIndex(1);
    editor.procedure()->setPlainText(QStringLiteral("Never stored"));
    editor.mailBox(2)->setChecked(true);
    editor.events()->setCurrentRow(5);
    editor.reject();
    EXPECT_EQ(state_.panels, before.panels);
    EXPECT_EQ(state_.procedures, before.procedures);
    EXPECT_EQ(state_.mailFlags, before.mailFlags);
}

TEST_F(MonitorWindowsTest, ImportNamesTheLinesItSkipped) {
    folder_.write(QStringLiteral("plan.talvo"),
                  "0               Entrance\r\n"
                  "\r\n"
                  "-1              Nowhere\r\n"
                  "abc             Not a number\r\n"
                  "39              Back gate\r\n");
    monitor::DescriptionEditor editor(state_, 2, texts_, dialogs_);
    ASSERT_TRUE(editor.importFile(folder_.file(QStringLiteral("plan.talvo"))));
    EXPECT_EQ(editor.grid()->item(0, 1)->text(), QStringLiteral("Entrance"));
    EXPECT_EQ(editor.grid()->item(39, 1)->text(), QStringLiteral("Back gate"));
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_EQ(dialogs_.shown()[0].kind, MessageKind::Warning);
    EXPECT_TRUE(dialogs_.lastText().contains(QStringLiteral("plan.talvo")));
    EXPECT_TRUE(dialogs_.lastText().endsWith(QStringLiteral("3, 4")));
    // The panel gets them with OK only.
    EXPECT_EQ(state_.panels[2].Zone[0], QStringLiteral("Hall"));
    EXPECT_FALSE(editor.importFile(folder_.file(QStringLiteral("missing.talvo"))));
    EXPECT_EQ(dialogs_.shown().back().kind, MessageKind::Error);
}

// --- Site maps --------------------------------------------------------------

class MapWindowTest : public MonitorWindowsTest {
protected:
    void SetUp() override {
        MonitorWindowsTest::SetUp();
        state_.flags.MapPanel = 4;
        window_ = std::make_unique<monitor::MapWindow>(
            state_,
            [this](int panel) -> const monitor::PanelStatus& {
                return status_[static_cast<std::size_t>(panel)];
            },
            texts_, dialogs_);
        window_->resize(1000, 700);
        window_->show();
    }

    std::array<monitor::PanelStatus, monitor::kPanelCount> status_{};
    std::unique_ptr<monitor::MapWindow> window_;
};

TEST_F(MapWindowTest, AMarkerTurnsRedWhenItsZoneIsInAlarm) {
    EXPECT_TRUE(window_->ticking());
    EXPECT_EQ(window_->panel(), 4);
    status_[4][monitor::status_byte::kConditions] = monitor::status_byte::kAlarmBit;
    status_[4][monitor::status_byte::kAlarmZones] = 0x04;  // zone 3
    window_->colourTick();
    EXPECT_EQ(window_->marker(3)->colour(), QColor(Qt::red));
    EXPECT_EQ(window_->label(3)->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(window_->marker(4)->colour(), QColor(Qt::white));
    EXPECT_EQ(window_->label(4)->palette().color(QPalette::WindowText), QColor(Qt::black));
    // The panel's alarm ends: white again.
    status_[4] = {};
    window_->colourTick();
    EXPECT_EQ(window_->marker(3)->colour(), QColor(Qt::white));
    window_->hide();
    EXPECT_FALSE(window_->ticking());
}

TEST_F(MapWindowTest, PicturesAndMarkers) {
    ASSERT_TRUE(window_->addPicture(picture(QStringLiteral("ground.png"))));
    EXPECT_EQ(state_.flags.Dirty, 1);
    ASSERT_TRUE(window_->addPicture(picture(QStringLiteral("first.png"))));
    EXPECT_EQ(window_->tabs()->count(), 2);
    EXPECT_EQ(window_->tabs()->currentIndex(), 1);
    EXPECT_EQ(window_->tabs()->tabText(0), QStringLiteral("ground.png"));
    EXPECT_TRUE(window_->pictureLoaded());

    state_.flags.Dirty = 0;
    window_->dropOnPicture(5, {120, 80});
    EXPECT_EQ(state_.flags.Dirty, 1);
    // Stored as other installations store it: top 17 below the drop point,
    // left half a marker before it; shown below the 24-pixel tab strip.
    EXPECT_EQ(state_.maps[4].Zones[4], (monitor::MapPlacement{112, 97, 1}));
    EXPECT_EQ(window_->marker(5)->parentWidget(), window_->pictureArea());
    EXPECT_EQ(window_->marker(5)->pos(), QPoint(112, 73));
    EXPECT_EQ(window_->label(5)->pos(), QPoint(131, 73));
    window_->tabs()->setCurrentIndex(0);
    EXPECT_TRUE(window_->marker(5)->isHidden());
    EXPECT_TRUE(window_->label(5)->isHidden());

    // Removing the first picture: zone 5's picture becomes the first.
    window_->dropOnPicture(6, {40, 40});
    dialogs_.answerNext(DialogAnswer::No);
    EXPECT_FALSE(window_->removePicture());
    EXPECT_EQ(dialogs_.shown().back().buttons, MessageButtons::YesNoDefaultNo);
    EXPECT_EQ(window_->tabs()->count(), 2);
    dialogs_.answerNext(DialogAnswer::Yes);
    ASSERT_TRUE(window_->removePicture());
    EXPECT_EQ(window_->tabs()->count(), 1);
    EXPECT_EQ(window_->tabs()->tabText(0), QStringLiteral("first.png"));
    EXPECT_EQ(state_.maps[4].Zones[4].Picture, 0);
    EXPECT_FALSE(window_->marker(5)->isHidden());
    EXPECT_EQ(state_.maps[4].Zones[5].Picture, monitor::kNotPlaced);
    EXPECT_EQ(window_->marker(6)->parentWidget(), window_->sidePanel());
    EXPECT_EQ(window_->marker(6)->pos(), QPoint(8, 24 * 6 + 40));

    state_.flags.Dirty = 0;
    window_->dropOnSidePanel(5);
    EXPECT_EQ(state_.flags.Dirty, 1);
    EXPECT_EQ(state_.maps[4].Zones[4].Picture, monitor::kNotPlaced);
    EXPECT_EQ(window_->marker(5)->parentWidget(), window_->sidePanel());
}

TEST_F(MapWindowTest, WithNoPanelChosenTheMapsOfPanelZeroShow) {
    state_.flags.MapPanel = -1;
    state_.panels[0].Zone[6] = QStringLiteral("Boiler room");
    window_->rebuild();
    EXPECT_EQ(window_->panel(), 0);
    EXPECT_EQ(window_->label(7)->text(), QStringLiteral("Boiler room"));
    EXPECT_EQ(window_->label(8)->text(), QStringLiteral("Zone  8"));
}

TEST_F(MapWindowTest, APathThatWouldBeCutIsRefused) {
    const QString path =
        QStringLiteral("/plans/") + QString(260, QLatin1Char('p')) + QStringLiteral(".png");
    const monitor::PanelMaps before = state_.maps[4];
    EXPECT_FALSE(window_->addPicture(path));
    EXPECT_EQ(state_.maps[4], before);
    EXPECT_EQ(window_->tabs()->count(), 0);
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_TRUE(dialogs_.lastText().contains(QStringLiteral("255")));
}

TEST_F(MapWindowTest, APathWindows1252CannotHoldIsRefused) {
    const QString path = QStringLiteral("/plans/\u5e73\u9762\u56f3.png");
    const monitor::PanelMaps before = state_.maps[4];
    EXPECT_FALSE(window_->addPicture(path));
    EXPECT_EQ(state_.maps[4], before);
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_EQ(dialogs_.lastText(), table_.lookupText(6504).arg(path));
}

TEST_F(MapWindowTest, AMissingPictureSaysSoAndItsMarkersStillShow) {
    state_.maps[4].Pictures[0] = folder_.file(QStringLiteral("gone.png"));
    state_.maps[4].Zones[0] = {50, 60, 0};
    window_->rebuild();
    EXPECT_EQ(window_->marker(1)->pos(), QPoint(50, 36));
    EXPECT_FALSE(window_->pictureLoaded());
    EXPECT_EQ(dialogs_.lastText(), QStringLiteral("The picture cannot be loaded"));
    EXPECT_EQ(window_->marker(1)->parentWidget(), window_->pictureArea());
    EXPECT_FALSE(window_->marker(1)->isHidden());
}

// --- Language ---------------------------------------------------------------

const char* gAnswer = nullptr;
void AnsweringChooser(const char*, char* buffer, const char*) {
    if (gAnswer) std::strcpy(buffer, gAnswer);
}

class SilentSound final : public monitor::AlertSound {
public:
    void play(const QString&) override {}
    void stop() override {}
};

TEST_F(MonitorWindowsTest, ChoosingALanguageReCaptionsTheOpenWindows) {
    VirtualClock clock;
    SilentSound sound;
    monitor::MonitorRuntimeSetup setup;
    setup.programFolder = folder_.path();
    setup.clock = &clock;
    setup.dialogs = &dialogs_;
    setup.sound = &sound;
    setup.chooser = &AnsweringChooser;
    setup.resourceFolder = ResourcesFolder();
    state_.language = QStringLiteral("English");
    monitor::MonitorRuntime runtime(state_, table_, setup);
    const auto menuTitles = [&runtime] {
        QStringList titles;
        for (QAction* action : runtime.mimic().menuBar()->actions()) {
            titles.append(action->text());
            if (action->menu())
                for (QAction* item : action->menu()->actions()) titles.append(item->text());
        }
        return titles;
    };
    ASSERT_TRUE(menuTitles().contains(QStringLiteral("Settings")));

    gAnswer = "Klingon";
    runtime.chooseLanguage();
    EXPECT_EQ(dialogs_.shown().back().kind, MessageKind::Error);
    EXPECT_TRUE(dialogs_.lastText().contains(QStringLiteral("Klingon")));
    EXPECT_EQ(runtime.state().language, QStringLiteral("English"));
    EXPECT_EQ(runtime.state().flags.Dirty, 0);
    EXPECT_TRUE(menuTitles().contains(QStringLiteral("Settings")));

    gAnswer = "Italiano";
    runtime.chooseLanguage();
    EXPECT_EQ(runtime.state().language, QStringLiteral("Italiano"));
    EXPECT_EQ(runtime.state().flags.Dirty, 1);
    EXPECT_TRUE(menuTitles().contains(QStringLiteral("Impostazioni")));
    EXPECT_TRUE(menuTitles().contains(QStringLiteral("Lingua")));
    EXPECT_EQ(runtime.trayMenu()->actions().first()->text(), QStringLiteral("Impostazioni"));
    EXPECT_EQ(runtime.popup().closeButton()->text(), QStringLiteral("Chiudi"));
    // The mimic's front is built again in the new language, still working.
    EXPECT_EQ(runtime.mimic().silenceKey()->text(), QStringLiteral("Tacitazione"));
    EXPECT_EQ(runtime.mimic().zoneKey(24)->text(), QStringLiteral("24"));
    gAnswer = nullptr;
}

// --- Mimic ------------------------------------------------------------------

TEST_F(MonitorWindowsTest, TheMimicFitsTheScreenAndCutsALongLinkTextKeepingItInTheTooltip) {
    // A language whose "no link" text is long.
    const QString longText = QStringLiteral(
        "No link with the panel: check the RS-485 adapter, its cable and the address switches");
    folder_.write(QStringLiteral("Language/English/English.ln6"),
                  "00120 " + longText.toUtf8() + "\r\n00164 Monitor\r\n");
    i18n::LanguageTable table;
    ASSERT_EQ(monitor::LoadMonitorLanguage(table, folder_.path(), QStringLiteral("English"),
                                           ResourcesFolder()),
              std::nullopt);
    ASSERT_EQ(table.lookupText(120), longText);
    VirtualClock clock;
    SilentSound sound;
    monitor::MonitorRuntimeSetup setup;
    setup.programFolder = folder_.path();
    setup.clock = &clock;
    setup.dialogs = &dialogs_;
    setup.sound = &sound;
    setup.useTray = false;
    setup.opener = [](link::TComm&, QString*) { return std::unique_ptr<link::CommDevice>(); };
    state_.panels[1].Zone[0] = QStringLiteral("A zone description as long as the file allows");
    monitor::MonitorRuntime runtime(state_, table, setup);
    runtime.showMimic(1);
    monitor::MimicWindow& mimic = runtime.mimic();
    EXPECT_TRUE(mimic.isMaximized());
    mimic.displayTick();
    const QLabel* link = mimic.linkLabel();
    EXPECT_TRUE(link->text().startsWith(QStringLiteral("No link")));
    EXPECT_TRUE(link->text().contains(QChar(0x2026)));
    EXPECT_LE(link->fontMetrics().horizontalAdvance(link->text().section(QLatin1Char('\n'), 0, 0)),
              link->width());
    EXPECT_TRUE(link->toolTip().startsWith(longText));
    // A long zone description is cut on its key, whole in the tooltip.
    EXPECT_EQ(mimic.zoneKey(1)->toolTip(), state_.panels[1].Zone[0]);
    EXPECT_LE(mimic.zoneKey(1)->sizeHint().width(), 150);
    // Nothing of the front makes the window wider than the screen.
    EXPECT_LE(mimic.minimumSizeHint().width(), mimic.screen()->availableGeometry().width());
    // Captions the language lacks keep their designed text.
    EXPECT_EQ(mimic.silenceKey()->text(), QStringLiteral("Silence"));
    EXPECT_EQ(mimic.spareKey()->text(), QStringLiteral("Spare"));
    // The display waits while the site maps show the panel.
    ASSERT_TRUE(mimic.displayRunning());
    mimic.suspendDisplay(true);
    EXPECT_FALSE(mimic.displayRunning());
    mimic.suspendDisplay(false);
    EXPECT_TRUE(mimic.displayRunning());
}

TEST_F(MonitorWindowsTest, TheHelpMenuHoldsAbout) {
    VirtualClock clock;
    SilentSound sound;
    monitor::MonitorRuntimeSetup setup;
    setup.programFolder = folder_.path();
    setup.clock = &clock;
    setup.dialogs = &dialogs_;
    setup.sound = &sound;
    setup.useTray = false;
    monitor::MonitorRuntime runtime(state_, table_, setup);
    QMenu* help = runtime.mimic().helpMenu();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->title(), table_.lookupText(6305));
    ASSERT_EQ(help->actions().size(), 1);
    EXPECT_EQ(help->actions().first()->text(), table_.lookupText(6306));
    EXPECT_EQ(help->actions().first()->objectName(), QStringLiteral("About2"));
}

}  // namespace
}  // namespace talvo::test
