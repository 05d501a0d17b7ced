#include "monitor/ui/MonitorRuntime.h"

#include "common/monitor/MonitorLanguage.h"
#include "monitor/ui/AlertPopup.h"
#include "monitor/ui/AlertSound.h"
#include "monitor/ui/LedWidget.h"
#include "monitor/ui/MailServerDialog.h"
#include "monitor/ui/MapWindow.h"
#include "monitor/ui/MimicWindow.h"
#include "monitor/ui/SettingsDialog.h"
#include "monitor/ui/SoundEffectAlertSound.h"
#include "monitor/ui/logic/MailNotifier.h"
#include "tests/common/monitor/poll/FakeRs485Panel.h"
#include "tests/monitor/mail/FakeSecretStore.h"
#include "tests/monitor/mail/LocalSmtpServer.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolders.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace talvo::test {
namespace {

using monitor::LedColour;

class RecordingSound final : public monitor::AlertSound {
public:
    void play(const QString& file) override {
        playing = file;
        played.push_back(file);
    }
    void stop() override { playing.clear(); }
    QString playing;
    std::vector<QString> played;
};

// The monitor with two panels (Office on COM1, Warehouse on COM3) on fake
// RS-485 lines, polled in virtual time.
class MonitorRuntimeTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(monitor::LoadMonitorLanguage(language_, folder_.path(), QStringLiteral("English"),
                                               ResourcesFolder()),
                  std::nullopt);
    }

    void startMonitor(bool startHidden, bool useTray = true) {
        monitor::MonitorState state;
        state.panels[0].Com = 1;
        state.panels[0].Name = QStringLiteral("Office");
        state.panels[2].Com = 3;
        state.panels[2].Name = QStringLiteral("Warehouse");
        state.panels[2].Zone[1] = QStringLiteral("Loading bay");
        state.procedures = {QStringLiteral("+++++0202+++++"), QStringLiteral("Call the brigade"),
                            QStringLiteral("-----0202-----")};
        state.flags.AutoStart = startHidden ? 1 : 0;
        if (adjustState_) adjustState_(state);
        monitor::MonitorRuntimeSetup setup;
        setup.programFolder = folder_.path();
        setup.clock = &clock_;
        setup.opener = [this](link::TComm& port, QString*) {
            return panelOn(port.portNumber).open(&port.openFailure);
        };
        setup.dialogs = &dialogs_;
        setup.sound = &sound_;
        setup.secrets = &secrets_;
        setup.resourceFolder = resourceFolder_;
        setup.useTray = useTray;
        setup.progress = [this](int percent) { progress_.push_back(percent); };
        runtime_ = std::make_unique<monitor::MonitorRuntime>(std::move(state), language_,
                                                             std::move(setup));
        runtime_->start();
    }

    FakeRs485Panel& panelOn(int com) {
        auto& slot = fakes_[com];
        if (!slot) slot = std::make_unique<FakeRs485Panel>(clock_);
        return *slot;
    }

    void ticks(int count) {
        for (int i = 0; i < count; ++i) {
            runtime_->pollTick();
            clock_.advance(monitor::kPollTick);
        }
    }

    void raiseZoneAlarm(int com, std::uint8_t zonesOfFirstGroup) {
        // A zone in alarm shows in the alarm bytes and flashes.
        panelOn(com).status[20] |= monitor::status_byte::kAlarmBit;
        panelOn(com).status[1] |= zonesOfFirstGroup;
        panelOn(com).status[23] |= zonesOfFirstGroup;
    }

    monitor::MimicWindow& mimic() { return runtime_->mimic(); }

    // Mail on for the Warehouse's zone 2 alarm to destinations 1 and 3 (2 is
    // set but not flagged), through `server` with STARTTLS and a login.
    void mailThrough(const LocalSmtpServer& server) {
        secrets_.values[monitor::MailPasswordKey(
            QStringLiteral("alerts"), QStringLiteral("127.0.0.1"))] = QStringLiteral("pa55");
        adjustState_ = [&server](monitor::MonitorState& state) {
            state.flags.SendMail = 1;
            state.flags.SMTP = QStringLiteral("127.0.0.1");
            state.flags.SmtpPort = server.port();
            state.flags.SmtpSecurity = monitor::MailSecurity::StartTls;
            state.flags.SmtpUser = QStringLiteral("alerts");
            state.flags.SmtpCaFile = server.caFile();
            state.flags.Source = QStringLiteral("monitor@site.example");
            for (int k = 0; k < 4; ++k)
                state.flags.Destination[static_cast<std::size_t>(k)] =
                    QStringLiteral("guard%1@site.example").arg(k + 1);
            state.mailFlags.set(2, 1, 0, true);
            state.mailFlags.set(2, 1, 2, true);
        };
    }

    // Real time, bounded: the mail worker is a real thread.
    static bool processEventsUntil(const std::function<bool()>& done, int timeoutMs = 20000) {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (timer.elapsed() > timeoutMs) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }

    VirtualClock clock_;
    TestFolder folder_;
    i18n::LanguageTable language_;
    ScriptedDialogs dialogs_;
    RecordingSound sound_;
    FakeSecretStore secrets_;
    QString resourceFolder_;
    std::function<void(monitor::MonitorState&)> adjustState_;
    std::map<int, std::unique_ptr<FakeRs485Panel>> fakes_;
    std::unique_ptr<monitor::MonitorRuntime> runtime_;
    std::vector<int> progress_;  // what the loading window's bar was told
};

TEST_F(MonitorRuntimeTest, BuildingTheWindowsMovesTheLoadingBarUpToTheEnd) {
    startMonitor(true);
    ASSERT_GE(progress_.size(), 3u) << "the bar moves while the windows are built";
    EXPECT_TRUE(std::is_sorted(progress_.begin(), progress_.end()));
    EXPECT_GT(progress_.front(), 10);
    EXPECT_EQ(progress_.back(), 100);
}

TEST_F(MonitorRuntimeTest, StartsHiddenWhenAutoStartAndShowsTheMimicOtherwise) {
    startMonitor(true);
    EXPECT_FALSE(mimic().isVisible());
    EXPECT_TRUE(runtime_->polling());
    runtime_.reset();
    startMonitor(false);
    EXPECT_TRUE(mimic().isVisible());
    EXPECT_TRUE(mimic().displayRunning());
    // The tree: the root and the two panels with a port, in panel order.
    QTreeWidgetItem* root = mimic().tree()->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(0), QStringLiteral("Panels"));
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->child(0)->text(0), QStringLiteral("Office"));
    EXPECT_EQ(root->child(1)->text(0), QStringLiteral("Warehouse"));
}

TEST_F(MonitorRuntimeTest, AnAlarmWithTheMimicHiddenShowsThePopupWithItsProcedure) {
    startMonitor(true);
    ticks(10);
    ASSERT_FALSE(runtime_->popup().isVisible());
    raiseZoneAlarm(3, 0x02);
    ticks(10);
    ASSERT_TRUE(runtime_->popup().isVisible());
    EXPECT_EQ(runtime_->popup().panelLabel(), QStringLiteral("Warehouse"));
    EXPECT_EQ(runtime_->popup().eventLabel(), QStringLiteral("Zone alarm 2 (Loading bay)"));
    EXPECT_TRUE(runtime_->popup().memoText().contains(QStringLiteral("Call the brigade")));
    EXPECT_TRUE(sound_.playing.endsWith(QStringLiteral("Data/Alarm.wav")));
    EXPECT_EQ(runtime_->condition().worst, monitor::AlertLevel::Alarm);
    EXPECT_EQ(runtime_->state().flags.ViewPanel, 2);
    EXPECT_EQ(sound_.played.size(), 1u) << "one alert for one change";

    // The show button brings the mimic up with the alarm's panel.
    runtime_->popup().showMimicButton()->click();
    EXPECT_FALSE(runtime_->popup().isVisible());
    EXPECT_TRUE(sound_.playing.isEmpty());
    EXPECT_TRUE(mimic().isVisible());
    EXPECT_TRUE(mimic().front()->isVisible());
    EXPECT_EQ(runtime_->state().flags.ViewPanel, 2);
    mimic().displayTick();
    EXPECT_EQ(mimic().zoneAlarmLed(2)->colour(), LedColour::Red);
    EXPECT_EQ(mimic().stateLed(0)->colour(), LedColour::Red);
    EXPECT_EQ(mimic().tree()->topLevelItem(0)->child(1)->foreground(0).color(), QColor(Qt::red));
}

TEST_F(MonitorRuntimeTest, AFaultGivesTheFaultSound) {
    startMonitor(true);
    ticks(10);
    panelOn(1).status[19] |= 0x20;  // battery fault: event 77
    ticks(10);
    ASSERT_TRUE(runtime_->popup().isVisible());
    EXPECT_EQ(runtime_->popup().eventLabel(), QStringLiteral("Battery fault"));
    EXPECT_TRUE(sound_.playing.endsWith(QStringLiteral("Data/Fault.wav")));
    EXPECT_EQ(runtime_->condition().worst, monitor::AlertLevel::Fault);
}

TEST_F(MonitorRuntimeTest, AnAlarmWithTheMimicShownIsRaisedOnceAllTheSame) {
    startMonitor(false);
    runtime_->showMimic(0);
    ticks(10);
    raiseZoneAlarm(3, 0x02);
    ticks(10);
    ASSERT_TRUE(runtime_->popup().isVisible()) << "the mimic shows another panel";
    EXPECT_EQ(runtime_->popup().panelLabel(), QStringLiteral("Warehouse"));
    EXPECT_EQ(runtime_->state().flags.ViewPanel, 2);
    runtime_->popup().closeButton()->click();
    mimic().close();
    EXPECT_FALSE(mimic().isVisible()) << "closing only hides";
    EXPECT_FALSE(mimic().displayRunning());
    EXPECT_TRUE(runtime_->polling());
    ticks(20);
    EXPECT_FALSE(runtime_->popup().isVisible()) << "the same events do not come back";
    EXPECT_EQ(sound_.played.size(), 1u);
}

// Two panels report at once or one after the other: whatever the order,
// the alarm is in front, the fault waits in the list.
TEST_F(MonitorRuntimeTest, TheAlarmWinsOverAFaultOnAnotherPanel) {
    struct Case {
        const char* name;
        int faultTicksBefore;  // the fault comes this many ticks before the alarm
    };
    for (const Case& c : {Case{"at once", 0}, Case{"fault first", 10}}) {
        SCOPED_TRACE(c.name);
        // The runtime first: its ports still reach the panels it polls.
        runtime_.reset();
        fakes_.clear();
        sound_ = RecordingSound();
        startMonitor(true);
        ticks(10);
        panelOn(1).status[22] |= monitor::status_byte::kFaultBit;
        panelOn(1).status[4] |= 0x04;  // zone 3 fault
        ticks(c.faultTicksBefore);
        raiseZoneAlarm(3, 0x80);  // zone 8
        ticks(10);
        monitor::AlertPopup& popup = runtime_->popup();
        ASSERT_TRUE(popup.isVisible());
        EXPECT_EQ(popup.panelLabel(), QStringLiteral("Warehouse"));
        EXPECT_EQ(popup.eventLabel(), QStringLiteral("Zone alarm 8"));
        EXPECT_TRUE(sound_.playing.endsWith(QStringLiteral("Alarm.wav")));
        ASSERT_EQ(popup.pending().size(), 2u);
        EXPECT_EQ(popup.pending()[1].alert.panelName, QStringLiteral("Office"));
        EXPECT_EQ(popup.pending()[1].alert.level, monitor::AlertLevel::Fault);
        EXPECT_TRUE(popup.pendingList()->isVisible());
        EXPECT_EQ(runtime_->state().flags.ViewPanel, 2);
        EXPECT_EQ(runtime_->condition().worst, monitor::AlertLevel::Alarm);
        // The fault is within reach; the alarm stays the one that sounds.
        popup.pendingList()->setCurrentRow(1);
        EXPECT_EQ(popup.eventLabel(), QStringLiteral("Zone fault 3"));
        EXPECT_TRUE(sound_.playing.endsWith(QStringLiteral("Alarm.wav")));
        popup.pendingList()->setCurrentRow(0);
        popup.showMimicButton()->click();
        EXPECT_TRUE(mimic().isVisible());
        EXPECT_EQ(runtime_->state().flags.ViewPanel, 2);
        EXPECT_TRUE(popup.pending().empty()) << "closing acknowledges them";
        mimic().close();
    }
}

TEST_F(MonitorRuntimeTest, TheTrayStaysRedWhileAPanelIsInAlarmAfterTheMimicWasShown) {
    startMonitor(true);
    ticks(10);
    EXPECT_EQ(runtime_->condition().worst, monitor::AlertLevel::None);
    EXPECT_TRUE(runtime_->condition().lines.isEmpty());
    raiseZoneAlarm(3, 0x02);
    panelOn(1).status[22] |= monitor::status_byte::kFaultBit;
    ticks(10);
    runtime_->popup().showMimicButton()->click();
    ASSERT_TRUE(mimic().isVisible());
    ticks(10);
    mimic().close();
    ticks(10);
    EXPECT_EQ(runtime_->condition().worst, monitor::AlertLevel::Alarm);
    EXPECT_EQ(runtime_->condition().lines,
              (QStringList{QStringLiteral("Office: Fault"), QStringLiteral("Warehouse: Alarm")}));
    EXPECT_TRUE(runtime_->tray()->toolTip().contains(QStringLiteral("Warehouse: Alarm")));
    panelOn(3).status[1] = 0;
    panelOn(3).status[20] = 0;
    panelOn(3).status[23] = 0;
    ticks(10);
    EXPECT_EQ(runtime_->condition().worst, monitor::AlertLevel::Fault);
    panelOn(1).status[22] = 0;
    ticks(10);
    EXPECT_EQ(runtime_->condition().worst, monitor::AlertLevel::None);
}

TEST_F(MonitorRuntimeTest, EveryUnpluggedPanelIsALinkLostAlertNamingIt) {
    adjustState_ = [](monitor::MonitorState& state) {
        state.flags.Destination[1] = QStringLiteral("guard2@site.example");
        state.mailFlags.set(2, 77, 1, true);  // any fault of the Warehouse to guard 2
    };
    startMonitor(true);
    ticks(10);
    panelOn(1).unplugged = true;
    panelOn(3).unplugged = true;
    ticks(80);
    monitor::AlertPopup& popup = runtime_->popup();
    ASSERT_TRUE(popup.isVisible());
    ASSERT_EQ(popup.pending().size(), 2u) << "one alert per panel, none for a retry";
    QStringList panels;
    for (const monitor::PendingAlert& pending : popup.pending()) {
        EXPECT_EQ(pending.alert.level, monitor::AlertLevel::LinkLost);
        EXPECT_TRUE(pending.alert.firstEventName.startsWith(language_.lookupText(6805)));
        EXPECT_TRUE(pending.sound.endsWith(QStringLiteral("Fault.wav")));
        panels.append(pending.alert.panelName);
    }
    panels.sort();
    EXPECT_EQ(panels, (QStringList{QStringLiteral("Office"), QStringLiteral("Warehouse")}));
    const monitor::AlertContent& warehouse =
        popup.pending()[0].alert.panel == 2 ? popup.pending()[0].alert : popup.pending()[1].alert;
    EXPECT_TRUE(
        warehouse.memo.join(QLatin1Char('\n')).contains(QStringLiteral("Warehouse (COM3)")));
    EXPECT_FALSE(warehouse.mailBodies[1].isEmpty()) << "mailed to the fault destination";
    EXPECT_TRUE(warehouse.mailBodies[0].isEmpty());
    EXPECT_EQ(runtime_->condition().worst, monitor::AlertLevel::LinkLost);
    EXPECT_GE(runtime_->shownNotices().size(), 2);
    // Both back: told as notices, kept in the list with the losses.
    panelOn(1).unplugged = false;
    panelOn(3).unplugged = false;
    ticks(80);
    const QStringList notices = runtime_->shownNotices();
    EXPECT_TRUE(notices.contains(language_.lookupText(6814).arg(QStringLiteral("Office")).arg(1)));
    EXPECT_TRUE(
        notices.contains(language_.lookupText(6814).arg(QStringLiteral("Warehouse")).arg(3)));
    EXPECT_EQ(runtime_->condition().worst, monitor::AlertLevel::None);
    runtime_->showNotices();
    ASSERT_NE(runtime_->noticesWindow(), nullptr);
    auto* list = runtime_->noticesWindow()->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), notices.size());
    EXPECT_TRUE(list->item(0)->text().endsWith(notices.back())) << "newest first";
}

TEST_F(MonitorRuntimeTest, AZoneKeyWithTheTestToggleReachesThePanel) {
    startMonitor(false);
    runtime_->showMimic(2);
    ticks(10);
    EXPECT_EQ(mimic().zoneKey(2)->text(), QStringLiteral("Loading bay"));
    mimic().testToggle()->click();
    mimic().zoneKey(9)->click();
    ticks(40);
    ASSERT_EQ(panelOn(3).commands.size(), 1u);
    monitor::KeyBytes expected{};
    expected[4] = 0x01;
    EXPECT_EQ(panelOn(3).commands[0].keys, expected);
    EXPECT_TRUE(panelOn(1).commands.empty());
}

TEST_F(MonitorRuntimeTest, EvacuationOnlyAfterYes) {
    startMonitor(false);
    runtime_->showMimic(0);
    ticks(5);
    dialogs_.answerNext(DialogAnswer::No);
    mimic().evacuationKey()->click();
    ticks(40);
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_TRUE(dialogs_.lastText().contains(QStringLiteral("Office")))
        << dialogs_.lastText().toStdString();
    EXPECT_EQ(dialogs_.shown().back().buttons, MessageButtons::YesNoDefaultNo);
    EXPECT_TRUE(panelOn(1).commands.empty());
    dialogs_.answerNext(DialogAnswer::Yes);
    mimic().evacuationKey()->click();
    ticks(40);
    ASSERT_EQ(panelOn(1).commands.size(), 1u);
    EXPECT_TRUE(panelOn(1).commands[0].evacuate);
}

TEST_F(MonitorRuntimeTest, FrontShowsClockLinkAndLampTest) {
    startMonitor(false);
    panelOn(1).status[41] = 0x05;  // 1440 minutes: no time of day
    panelOn(1).status[42] = 0xA0;
    runtime_->showMimic(0);
    ticks(10);
    mimic().displayTick();
    EXPECT_EQ(mimic().clockText(), language_.lookupText(190));
    EXPECT_EQ(mimic().linkText(), language_.lookupText(119));
    const int phase = mimic().blinkPhase();
    // Lamp test: every LED lit, nothing else changes.
    mimic().testToggle()->click();
    mimic().displayTick();
    EXPECT_EQ(mimic().zoneAlarmLed(24)->colour(), LedColour::Red);
    EXPECT_EQ(mimic().zoneFaultLed(1)->colour(), LedColour::Yellow);
    EXPECT_EQ(mimic().stateLed(6)->colour(), LedColour::Green);
    EXPECT_EQ(mimic().faultLed(6)->colour(), LedColour::Yellow);
    EXPECT_EQ(mimic().blinkPhase(), phase);
    mimic().testToggle()->click();
    mimic().displayTick();
    EXPECT_EQ(mimic().zoneAlarmLed(24)->colour(), LedColour::Grey);
    // A panel that stops answering: link fault LEDs and the reason.
    panelOn(1).mute = true;
    ticks(80);
    mimic().displayTick();
    EXPECT_TRUE(mimic().linkText().startsWith(language_.lookupText(120)));
    EXPECT_TRUE(mimic().linkText().contains(language_.lookupText(6201).arg(1).arg(1)));
    EXPECT_EQ(mimic().faultLed(0)->colour(), LedColour::Yellow);
    EXPECT_EQ(mimic().tree()->topLevelItem(0)->child(0)->foreground(0).color(),
              QColor(0xC0, 0xA0, 0x00));
}

TEST_F(MonitorRuntimeTest, ChoosingTheRootHidesTheFront) {
    startMonitor(false);
    runtime_->showMimic(2);
    EXPECT_EQ(mimic().windowTitle(), QStringLiteral("Monitor:  Warehouse"));
    mimic().tree()->setCurrentItem(mimic().tree()->topLevelItem(0));
    EXPECT_FALSE(mimic().front()->isVisible());
    EXPECT_EQ(runtime_->state().flags.ViewPanel, -1);
    EXPECT_EQ(runtime_->state().flags.LogPanel, -1);
    EXPECT_EQ(runtime_->state().flags.MapPanel, -1);
    EXPECT_EQ(mimic().windowTitle(), QStringLiteral("Monitor"));
}

TEST_F(MonitorRuntimeTest, ExitAsksWithTheCountAndCancelKeepsRunning) {
    startMonitor(true);
    bool finished = false;
    QObject::connect(runtime_.get(), &monitor::MonitorRuntime::finished, [&] { finished = true; });
    dialogs_.answerNext(DialogAnswer::No);
    EXPECT_FALSE(runtime_->exit());
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_EQ(dialogs_.lastText(), language_.lookupText(6821).arg(2));
    EXPECT_EQ(dialogs_.shown()[0].buttons, MessageButtons::YesNoDefaultNo);
    EXPECT_FALSE(finished);
    EXPECT_TRUE(runtime_->polling());
    // Unsaved settings: Save / Don't save / Cancel.
    runtime_->state().flags.Dirty = 1;
    runtime_->state().panels[0].Name = QStringLiteral("Front office");
    dialogs_.answerNext(DialogAnswer::Cancel);
    EXPECT_FALSE(runtime_->exit());
    EXPECT_EQ(dialogs_.shown().back().buttons, MessageButtons::YesNoCancel);
    EXPECT_TRUE(dialogs_.lastText().contains(language_.lookupText(6822)));
    EXPECT_FALSE(finished);
    EXPECT_TRUE(runtime_->polling());
    EXPECT_FALSE(
        QFileInfo::exists(QDir(folder_.path()).filePath(QStringLiteral("TalvoState.INI"))));
    dialogs_.answerNext(DialogAnswer::Yes);
    EXPECT_TRUE(runtime_->exit());
    EXPECT_TRUE(finished);
    EXPECT_FALSE(runtime_->polling());
    EXPECT_EQ(monitor::LoadState(folder_.path()).state.panels[0].Name,
              QStringLiteral("Front office"));
}

TEST_F(MonitorRuntimeTest, TrayMenuShowsTheMimicAndExits) {
    startMonitor(true);
    ASSERT_NE(runtime_->trayMenu(), nullptr);
    const QList<QAction*> actions = runtime_->trayMenu()->actions();
    ASSERT_EQ(actions.size(), 5);
    EXPECT_EQ(actions[0]->objectName(), QStringLiteral("mnuImposta"));
    EXPECT_EQ(actions[0]->text(), language_.lookupText(159));
    EXPECT_EQ(actions[1]->objectName(), QStringLiteral("mnuMailServer"));
    EXPECT_EQ(actions[1]->text(), language_.lookupText(6626));
    EXPECT_EQ(actions[2]->objectName(), QStringLiteral("mnuNotices"));
    EXPECT_EQ(actions[2]->text(), language_.lookupText(6815));
    EXPECT_EQ(actions[3]->objectName(), QStringLiteral("mnuShow"));
    EXPECT_EQ(actions[3]->text(), language_.lookupText(164));
    EXPECT_EQ(actions[4]->objectName(), QStringLiteral("mnuExit"));
    EXPECT_EQ(actions[4]->text(), language_.lookupText(165));
    actions[1]->trigger();
    ASSERT_NE(runtime_->mailServerDialog(), nullptr);
    EXPECT_TRUE(runtime_->mailServerDialog()->isVisible());
    actions[2]->trigger();
    ASSERT_NE(runtime_->noticesWindow(), nullptr);
    EXPECT_TRUE(runtime_->noticesWindow()->isVisible());
    actions[3]->trigger();
    EXPECT_TRUE(mimic().isVisible());
    bool finished = false;
    QObject::connect(runtime_.get(), &monitor::MonitorRuntime::finished, [&] { finished = true; });
    dialogs_.answerNext(DialogAnswer::Yes);
    actions[4]->trigger();
    EXPECT_TRUE(finished);
    ASSERT_EQ(dialogs_.shown().size(), 1u) << "only the exit question";
    EXPECT_EQ(dialogs_.lastText(), language_.lookupText(6821).arg(2));
}

TEST_F(MonitorRuntimeTest, WithoutATrayTheMimicStaysWithinReach) {
    startMonitor(true, false);
    EXPECT_EQ(runtime_->tray(), nullptr);
    EXPECT_TRUE(mimic().isVisible()) << "shown although AutoStart is set";
    mimic().close();
    EXPECT_TRUE(mimic().isVisible());
    EXPECT_TRUE(mimic().isMinimized());
    // Minimised, the mimic is out of sight: an alarm raises the popup.
    ticks(10);
    raiseZoneAlarm(1, 0x01);
    ticks(10);
    EXPECT_TRUE(runtime_->popup().isVisible());
}

TEST_F(MonitorRuntimeTest, AnAlarmWhileTheSettingsAreOpenShowsThePopupAndPollingGoesOn) {
    startMonitor(false);
    ticks(5);
    QAction* settings = runtime_->trayMenu()->findChild<QAction*>(QStringLiteral("mnuImposta"));
    ASSERT_NE(settings, nullptr);
    settings->trigger();
    monitor::SettingsDialog* dialog = runtime_->settingsDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->windowModality(), Qt::ApplicationModal) << "the popup must answer";
    // Chosen again while open: the same window, no second one.
    runtime_->openSettings();
    EXPECT_EQ(runtime_->settingsDialog(), dialog);
    EXPECT_TRUE(runtime_->polling());
    raiseZoneAlarm(3, 0x02);
    ticks(10);
    ASSERT_TRUE(runtime_->popup().isVisible());
    EXPECT_EQ(runtime_->popup().panelLabel(), QStringLiteral("Warehouse"));
    EXPECT_TRUE(runtime_->popup().isEnabled());
    EXPECT_EQ(runtime_->condition().worst, monitor::AlertLevel::Alarm);
    dialog->okButton()->click();
    EXPECT_EQ(runtime_->settingsDialog(), nullptr);
    EXPECT_TRUE(runtime_->polling());
}

// Cancel, Escape and the window's close box: nothing applied, no port
// reopened; with changed boxes only after the operator agrees.
TEST_F(MonitorRuntimeTest, LeavingTheSettingsWithoutOkChangesNothing) {
    enum class Way { Cancel, Escape, CloseBox };
    startMonitor(false);
    ticks(10);
    const monitor::Panels before = runtime_->state().panels;
    const int opensOf1 = panelOn(1).opens();
    const int opensOf3 = panelOn(3).opens();
    for (const Way way : {Way::Cancel, Way::Escape, Way::CloseBox}) {
        SCOPED_TRACE(static_cast<int>(way));
        const auto leave = [&](monitor::SettingsDialog* dialog) {
            switch (way) {
                case Way::Cancel:
                    dialog->cancelButton()->click();
                    break;
                case Way::Escape: {
                    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    QApplication::sendEvent(dialog, &escape);
                    break;
                }
                case Way::CloseBox:
                    dialog->close();
                    break;
            }
        };
        dialogs_.clear();
        runtime_->openSettings();
        monitor::SettingsDialog* dialog = runtime_->settingsDialog();
        ASSERT_NE(dialog, nullptr);
        leave(dialog);
        EXPECT_EQ(runtime_->settingsDialog(), nullptr) << "unchanged: closed without a question";
        EXPECT_TRUE(dialogs_.shown().empty());

        runtime_->openSettings();
        dialog = runtime_->settingsDialog();
        dialog->nameBox(0)->setText(QStringLiteral("Renamed"));
        dialog->portBox(2)->setCurrentIndex(5);
        dialogs_.answerNext(DialogAnswer::No);
        leave(dialog);
        ASSERT_EQ(runtime_->settingsDialog(), dialog) << "No keeps the window and its boxes";
        EXPECT_EQ(dialogs_.shown().back().buttons, MessageButtons::YesNoDefaultNo);
        EXPECT_EQ(dialog->nameBox(0)->text(), QStringLiteral("Renamed"));
        dialogs_.answerNext(DialogAnswer::Yes);
        leave(dialog);
        EXPECT_EQ(runtime_->settingsDialog(), nullptr);
        ticks(10);
        EXPECT_EQ(runtime_->state().panels, before);
        EXPECT_EQ(panelOn(1).opens(), opensOf1);
        EXPECT_EQ(panelOn(3).opens(), opensOf3);
    }
}

// A panel whose port did not change stays on its open port when OK
// changes nothing about ports; a new port is opened.
TEST_F(MonitorRuntimeTest, OkReopensPortsOnlyWhenAPortChanged) {
    startMonitor(false);
    ticks(10);
    const int opensOf1 = panelOn(1).opens();
    runtime_->openSettings();
    monitor::SettingsDialog* dialog = runtime_->settingsDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->okButton()->click();
    ticks(10);
    EXPECT_EQ(panelOn(1).opens(), opensOf1) << "OK without a change reopens nothing";
    runtime_->openSettings();
    dialog = runtime_->settingsDialog();
    dialog->portBox(2)->setCurrentIndex(4);
    emit dialog->portBox(2)->activated(4);
    dialog->nameBox(2)->setText(QStringLiteral("Store"));
    dialog->okButton()->click();
    ticks(10);
    EXPECT_EQ(runtime_->state().panels[2].Com, 4);
    EXPECT_EQ(runtime_->state().flags.Dirty, 1);
    EXPECT_EQ(runtime_->poller().slot(3).panel, 2);
    EXPECT_EQ(runtime_->poller().slot(2).panel, monitor::kNoPanel);
    EXPECT_FALSE(panelOn(3).lineOpen());
    EXPECT_EQ(panelOn(4).opens(), 1);
    QTreeWidgetItem* root = mimic().tree()->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->child(1)->text(0), QStringLiteral("Store"));
}

TEST_F(MonitorRuntimeTest, ThePopupsMapButtonOpensTheAlarmedPanelsMaps) {
    startMonitor(true);
    ticks(10);
    raiseZoneAlarm(3, 0x02);
    ticks(10);
    ASSERT_TRUE(runtime_->popup().isVisible());
    int shownPanel = -1;
    QTimer::singleShot(0, [&] {
        auto* map = qobject_cast<monitor::MapWindow*>(QApplication::activeModalWidget());
        if (!map) return;
        shownPanel = map->panel();
        map->reject();
    });
    runtime_->popup().mapButton()->click();
    EXPECT_FALSE(runtime_->popup().isVisible());
    EXPECT_TRUE(sound_.playing.isEmpty());
    EXPECT_EQ(shownPanel, 2);
}

TEST_F(MonitorRuntimeTest, TheMapsShowTheChosenPanelAndTrayShowClosesThem) {
    startMonitor(false);
    mimic().choosePanel(2);
    int shownPanel = -1;
    QTimer::singleShot(0, [&] {
        auto* map = qobject_cast<monitor::MapWindow*>(QApplication::activeModalWidget());
        if (!map) return;
        shownPanel = map->panel();
        runtime_->trayMenu()->findChild<QAction*>(QStringLiteral("mnuShow"))->trigger();
    });
    emit mimic().mapsRequested();
    EXPECT_EQ(shownPanel, 2);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(mimic().isVisible());
}

TEST_F(MonitorRuntimeTest, AnAlarmWithTheMimicHiddenMailsTheFlaggedDestinations) {
    LocalSmtpServer server;
    QString error;
    ASSERT_TRUE(server.start({true, QStringLiteral("alerts"), QStringLiteral("pa55"), 0}, &error))
        << error.toStdString();
    mailThrough(server);
    startMonitor(true);
    ticks(10);
    raiseZoneAlarm(3, 0x02);
    ticks(10);
    ASSERT_TRUE(runtime_->popup().isVisible());
    EXPECT_TRUE(runtime_->popup().memoText().contains(QStringLiteral("Call the brigade")));
    EXPECT_TRUE(sound_.playing.endsWith(QStringLiteral("Alarm.wav")));
    EXPECT_EQ(runtime_->mail().dispatcher().posted(), 2);
    ASSERT_TRUE(server.waitForMails(2));
    std::vector<QByteArray> mails = server.mails();
    std::sort(mails.begin(), mails.end(), [](const QByteArray& a, const QByteArray& b) {
        return MailHeader(a, "To") < MailHeader(b, "To");
    });
    EXPECT_EQ(MailHeader(mails[0], "X-Envelope-To"), QByteArray("guard1@site.example"));
    EXPECT_EQ(MailHeader(mails[1], "X-Envelope-To"), QByteArray("guard3@site.example"));
    for (const QByteArray& mail : mails) {
        EXPECT_TRUE(MailHeader(mail, "Subject").contains("Warehouse"));
        EXPECT_EQ(MailBodyText(mail),
                  QStringLiteral("Zone alarm 2 (Loading bay):\r\nCall the brigade\r\n"));
    }
    EXPECT_TRUE(processEventsUntil([&] { return runtime_->mail().dispatcher().idle(); }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(runtime_->shownNotices().isEmpty()) << "sent mails make no notice";
}

TEST_F(MonitorRuntimeTest, WithTheMimicShownTheMailIsSentAllTheSame) {
    LocalSmtpServer server;
    QString error;
    ASSERT_TRUE(server.start({true, QStringLiteral("alerts"), QStringLiteral("pa55"), 0}, &error))
        << error.toStdString();
    mailThrough(server);
    startMonitor(false);
    ticks(10);
    raiseZoneAlarm(3, 0x02);
    ticks(10);
    EXPECT_TRUE(runtime_->popup().isVisible());
    EXPECT_EQ(runtime_->mail().dispatcher().posted(), 2);
    ASSERT_TRUE(server.waitForMails(2));
    EXPECT_TRUE(processEventsUntil([&] { return runtime_->mail().dispatcher().idle(); }));
}

TEST_F(MonitorRuntimeTest, AFailedMailIsANoticeWithTheServerAnswerAndPollingGoesOn) {
    LocalSmtpServer server;
    QString error;
    ASSERT_TRUE(server.start({true, QStringLiteral("alerts"), QStringLiteral("other"), 0}, &error))
        << error.toStdString();
    mailThrough(server);
    startMonitor(true);
    ticks(10);
    raiseZoneAlarm(3, 0x02);
    ticks(10);
    ASSERT_TRUE(runtime_->popup().isVisible());
    ASSERT_TRUE(processEventsUntil([&] { return runtime_->shownNotices().size() >= 2; }));
    for (const QString& notice : runtime_->shownNotices()) {
        EXPECT_TRUE(notice.startsWith(QStringLiteral("Mail to guard"))) << notice.toStdString();
        EXPECT_TRUE(notice.contains(QStringLiteral("535"))) << notice.toStdString();
    }
    EXPECT_TRUE(runtime_->polling());
    EXPECT_TRUE(server.mails().empty());
}

TEST_F(MonitorRuntimeTest, MailServerDialogKeepsThePasswordInTheSecretStoreOnly) {
    startMonitor(true);
    runtime_->showMailServerDialog();
    monitor::MailServerDialog* dialog = runtime_->mailServerDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->portBox()->value(), 25) << "older settings: plain port 25";
    dialog->hostEdit()->setText(QStringLiteral("smtp.site.example"));
    dialog->portBox()->setValue(587);
    dialog->userEdit()->setText(QStringLiteral("alerts"));
    dialog->passwordEdit()->setText(QStringLiteral("s3cret"));
    // A login over a plain connection is refused: the password would travel in clear.
    dialog->okButton()->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->statusText().contains(language_.lookupText(6619)))
        << dialog->statusText().toStdString();
    EXPECT_TRUE(secrets_.values.isEmpty());
    dialog->securityBox()->setCurrentIndex(1);  // STARTTLS
    dialog->okButton()->click();
    EXPECT_FALSE(dialog->isVisible());
    const monitor::ProgramFlag& flags = runtime_->state().flags;
    EXPECT_EQ(flags.SMTP, QStringLiteral("smtp.site.example"));
    EXPECT_EQ(flags.SmtpPort, 587);
    EXPECT_EQ(flags.SmtpSecurity, monitor::MailSecurity::StartTls);
    EXPECT_EQ(flags.SmtpUser, QStringLiteral("alerts"));
    EXPECT_EQ(flags.Dirty, 0) << "the tray's dialog saves on OK";
    EXPECT_EQ(secrets_.values.value(monitor::MailPasswordKey(QStringLiteral("alerts"),
                                                             QStringLiteral("smtp.site.example"))),
              QStringLiteral("s3cret"));
    const QByteArray ini = folder_.read(QStringLiteral("TalvoState.INI"));
    EXPECT_TRUE(ini.contains("SmtpPort=587"));
    EXPECT_FALSE(ini.contains("s3cret")) << "never in TalvoState.INI";
    // The refused OK and the one that took the settings each said so.
    ASSERT_EQ(dialogs_.shown().size(), 2u);
    EXPECT_EQ(dialogs_.shown()[0].kind, MessageKind::Error);
    EXPECT_EQ(dialogs_.shown()[1].kind, MessageKind::Information);
    // Opened again, the dialog never shows the password back.
    runtime_->showMailServerDialog();
    dialog = runtime_->mailServerDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->passwordEdit()->text().isEmpty());
    EXPECT_EQ(dialog->passwordEdit()->placeholderText(), language_.lookupText(6627));
    dialog->okButton()->click();
    EXPECT_EQ(secrets_.values.size(), 1) << "an empty field keeps the stored password";
}

TEST_F(MonitorRuntimeTest, WithoutASecretStoreThePasswordIsKeptForTheSessionAndSaidSo) {
    secrets_.present = false;
    startMonitor(true);
    runtime_->showMailServerDialog();
    monitor::MailServerDialog* dialog = runtime_->mailServerDialog();
    dialog->hostEdit()->setText(QStringLiteral("smtp.site.example"));
    dialog->securityBox()->setCurrentIndex(2);  // TLS
    dialog->userEdit()->setText(QStringLiteral("alerts"));
    dialog->passwordEdit()->setText(QStringLiteral("s3cret"));
    dialog->okButton()->click();
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_EQ(dialogs_.shown()[0].kind, MessageKind::Information);
    EXPECT_TRUE(runtime_->mail().sessionOnly());
    EXPECT_TRUE(runtime_->mail().hasPassword());
}

TEST_F(MonitorRuntimeTest, AStoreThatRefusesKeepsTheDialogOpenWithItsReason) {
    secrets_.failWrites = true;
    startMonitor(true);
    runtime_->showMailServerDialog();
    monitor::MailServerDialog* dialog = runtime_->mailServerDialog();
    dialog->hostEdit()->setText(QStringLiteral("smtp.site.example"));
    dialog->securityBox()->setCurrentIndex(1);
    dialog->userEdit()->setText(QStringLiteral("alerts"));
    dialog->passwordEdit()->setText(QStringLiteral("s3cret"));
    dialog->okButton()->click();
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_TRUE(dialogs_.lastText().contains(QStringLiteral("the keyring is locked")));
    EXPECT_FALSE(runtime_->mail().hasPassword());
}

TEST_F(MonitorRuntimeTest, TestMailGoesToEveryDestinationAndTheDialogSaysHowItEnded) {
    LocalSmtpServer server;
    QString error;
    ASSERT_TRUE(server.start({}, &error)) << error.toStdString();
    adjustState_ = [](monitor::MonitorState& state) {
        state.flags.Source = QStringLiteral("monitor@site.example");
        state.flags.Destination[1] = QStringLiteral("guard2@site.example");
        state.flags.Destination[3] = QStringLiteral("not an address");
    };
    startMonitor(true);
    runtime_->showMailServerDialog();
    monitor::MailServerDialog* dialog = runtime_->mailServerDialog();
    dialog->hostEdit()->setText(QStringLiteral("127.0.0.1"));
    dialog->portBox()->setValue(server.port());
    dialog->testButton()->click();
    ASSERT_TRUE(
        processEventsUntil([&] { return dialog->statusText().count(QLatin1Char('\n')) >= 2; }));
    EXPECT_TRUE(dialog->statusText().contains(
        language_.lookupText(6613).arg(QStringLiteral("guard2@site.example"))))
        << dialog->statusText().toStdString();
    EXPECT_TRUE(dialog->statusText().contains(language_.lookupText(6612).arg(
        QStringLiteral("not an address"), language_.lookupText(6615))))
        << dialog->statusText().toStdString();
    ASSERT_TRUE(server.waitForMails(1));
    EXPECT_EQ(MailHeader(server.mails()[0], "Subject"), language_.lookupText(6617).toLatin1());
}

TEST_F(MonitorRuntimeTest, TheProgramFolderSoundWinsOverTheShippedOne) {
    resourceFolder_ = ResourcesFolder();
    startMonitor(true);
    ticks(10);
    raiseZoneAlarm(3, 0x02);
    ticks(10);
    ASSERT_TRUE(runtime_->popup().isVisible());
    EXPECT_EQ(sound_.playing, QDir(ResourcesFolder()).filePath(QStringLiteral("sounds/Alarm.wav")));
    EXPECT_TRUE(QFileInfo::exists(sound_.playing)) << "the shipped tone is there";
    runtime_->popup().close();
    folder_.write(QStringLiteral("Data/Fault.wav"), "RIFF");
    panelOn(1).status[19] |= 0x20;  // battery fault
    ticks(10);
    ASSERT_TRUE(runtime_->popup().isVisible());
    EXPECT_EQ(sound_.playing, QDir(folder_.path()).filePath(QStringLiteral("Data/Fault.wav")));
}

TEST(SoundEffectAlertSound, PlaysTheShippedTonesAndIgnoresWhatCannotBePlayed) {
    // Test machines have no audio output: the effect stays silent, and
    // nothing else changes. Each load is let finish before the next step: a
    // load still running in Qt's loader thread at exit is reported as a leak.
    monitor::SoundEffectAlertSound sound;
    const auto settle = [&sound] {
        QElapsedTimer waited;
        waited.start();
        while (sound.loading() && waited.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return !sound.loading();
    };
    const QString alarm =
        QFileInfo(QDir(ResourcesFolder()).filePath(QStringLiteral("sounds/Alarm.wav")))
            .absoluteFilePath();
    sound.play(alarm);
    ASSERT_TRUE(settle());
    EXPECT_EQ(sound.file(), alarm);
    sound.play(QStringLiteral("/nonexistent/Fault.wav"));
    EXPECT_TRUE(sound.file().isEmpty()) << "a missing file replaces what played with silence";
    sound.play(alarm);
    ASSERT_TRUE(settle());
    sound.stop();
    sound.stop();
    EXPECT_EQ(sound.file(), alarm);
}

}  // namespace
}  // namespace talvo::test
