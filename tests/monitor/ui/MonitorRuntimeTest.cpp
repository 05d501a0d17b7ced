#include "monitor/ui/MonitorRuntime.h"

#include "monitor/engine/MonitorLanguage.h"
#include "monitor/ui/AlertPopup.h"
#include "monitor/ui/AlertSound.h"
#include "monitor/ui/LedWidget.h"
#include "monitor/ui/MailServerDialog.h"
#include "monitor/ui/MapWindow.h"
#include "monitor/ui/MimicWindow.h"
#include "monitor/ui/SettingsDialog.h"
#include "monitor/ui/SoundEffectAlertSound.h"
#include "monitor/ui/logic/MailNotifier.h"
#include "tests/monitor/engine/poll/FakeRs485Panel.h"
#include "tests/monitor/mail/FakeSecretStore.h"
#include "tests/monitor/mail/LocalSmtpServer.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolders.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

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
            clock_.advance(std::chrono::milliseconds(200));
        }
    }

    void raiseZoneAlarm(int com, std::uint8_t zonesOfFirstGroup) {
        panelOn(com).status[20] |= monitor::status_byte::kAlarmBit;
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
};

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
    EXPECT_EQ(runtime_->popup().eventLabel(), QStringLiteral("Zone alarm 2"));
    EXPECT_TRUE(runtime_->popup().memoText().contains(QStringLiteral("Call the brigade")));
    EXPECT_TRUE(sound_.playing.endsWith(QStringLiteral("Data/Alarm.wav")));
    EXPECT_EQ(runtime_->worstUnseenAlert(), monitor::AlertLevel::Alarm);
    EXPECT_EQ(runtime_->state().flags.ViewPanel, 2);
    EXPECT_EQ(sound_.played.size(), 1u) << "one alert for one change";

    // The show button brings the mimic up with the alarm's panel.
    runtime_->popup().showMimicButton()->click();
    EXPECT_FALSE(runtime_->popup().isVisible());
    EXPECT_TRUE(sound_.playing.isEmpty());
    EXPECT_TRUE(mimic().isVisible());
    EXPECT_TRUE(mimic().front()->isVisible());
    EXPECT_EQ(runtime_->state().flags.ViewPanel, 2);
    EXPECT_EQ(runtime_->worstUnseenAlert(), monitor::AlertLevel::None);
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
    EXPECT_EQ(runtime_->worstUnseenAlert(), monitor::AlertLevel::Fault);
}

TEST_F(MonitorRuntimeTest, NoAlertWhileTheMimicIsShownNorLaterForTheSameEvents) {
    startMonitor(false);
    ticks(10);
    raiseZoneAlarm(3, 0x02);
    ticks(10);
    EXPECT_FALSE(runtime_->popup().isVisible());
    mimic().close();
    EXPECT_FALSE(mimic().isVisible()) << "closing only hides";
    EXPECT_FALSE(mimic().displayRunning());
    EXPECT_TRUE(runtime_->polling());
    ticks(20);
    EXPECT_FALSE(runtime_->popup().isVisible());
    EXPECT_TRUE(sound_.played.empty());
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
    EXPECT_EQ(dialogs_.lastText(), language_.lookupText(202));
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
    ticks(40);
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

TEST_F(MonitorRuntimeTest, ExitAsksToSaveChangedSettings) {
    startMonitor(true);
    bool finished = false;
    QObject::connect(runtime_.get(), &monitor::MonitorRuntime::finished, [&] { finished = true; });
    runtime_->state().flags.Dirty = 1;
    runtime_->state().panels[0].Name = QStringLiteral("Front office");
    dialogs_.answerNext(DialogAnswer::Yes);
    runtime_->exit();
    EXPECT_TRUE(finished);
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_EQ(dialogs_.lastText(), language_.lookupText(203));
    EXPECT_FALSE(runtime_->polling());
    EXPECT_EQ(monitor::LoadState(folder_.path()).state.panels[0].Name,
              QStringLiteral("Front office"));
}

TEST_F(MonitorRuntimeTest, TrayMenuShowsTheMimicAndExits) {
    startMonitor(true);
    ASSERT_NE(runtime_->trayMenu(), nullptr);
    const QList<QAction*> actions = runtime_->trayMenu()->actions();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[0]->objectName(), QStringLiteral("mnuImposta"));
    EXPECT_EQ(actions[0]->text(), language_.lookupText(159));
    EXPECT_EQ(actions[1]->objectName(), QStringLiteral("mnuMailServer"));
    EXPECT_EQ(actions[1]->text(), language_.lookupText(6626));
    EXPECT_EQ(actions[2]->objectName(), QStringLiteral("mnuShow"));
    EXPECT_EQ(actions[2]->text(), language_.lookupText(164));
    EXPECT_EQ(actions[3]->objectName(), QStringLiteral("mnuExit"));
    EXPECT_EQ(actions[3]->text(), language_.lookupText(165));
    actions[1]->trigger();
    ASSERT_NE(runtime_->mailServerDialog(), nullptr);
    EXPECT_TRUE(runtime_->mailServerDialog()->isVisible());
    actions[2]->trigger();
    EXPECT_TRUE(mimic().isVisible());
    bool finished = false;
    QObject::connect(runtime_.get(), &monitor::MonitorRuntime::finished, [&] { finished = true; });
    actions[3]->trigger();
    EXPECT_TRUE(finished);
    EXPECT_TRUE(dialogs_.shown().empty()) << "nothing changed, nothing asked";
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

TEST_F(MonitorRuntimeTest, TraySettingsPausePollingAndHandOutThePortsAgain) {
    startMonitor(false);
    ticks(5);
    bool pollingWhileOpen = true;
    bool sawDialog = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<monitor::SettingsDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        sawDialog = true;
        pollingWhileOpen = runtime_->polling();
        // Chosen again while open: the same window, no second one.
        runtime_->openSettings();
        EXPECT_EQ(QApplication::activeModalWidget(), dialog);
        dialog->portBox(2)->setCurrentIndex(4);
        emit dialog->portBox(2)->activated(4);
        dialog->okButton()->click();
    });
    QAction* settings = runtime_->trayMenu()->findChild<QAction*>(QStringLiteral("mnuImposta"));
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->isEnabled());
    settings->trigger();
    ASSERT_TRUE(sawDialog);
    EXPECT_FALSE(pollingWhileOpen);
    EXPECT_TRUE(runtime_->polling());
    EXPECT_EQ(runtime_->state().panels[2].Com, 4);
    EXPECT_EQ(runtime_->state().flags.Dirty, 1);
    EXPECT_EQ(runtime_->poller().slot(3).panel, 2);
    EXPECT_EQ(runtime_->poller().slot(2).panel, monitor::kNoPanel);
    QTreeWidgetItem* root = mimic().tree()->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->childCount(), 2);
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
        EXPECT_EQ(MailHeader(mail, "Subject"), QByteArray("Warehouse"));
        EXPECT_EQ(MailBodyText(mail), QStringLiteral("Zone alarm 2:\r\nCall the brigade\r\n"));
    }
    EXPECT_TRUE(processEventsUntil([&] { return runtime_->mail().dispatcher().idle(); }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(runtime_->shownNotices().isEmpty()) << "sent mails make no notice";
}

TEST_F(MonitorRuntimeTest, WithTheMimicShownNoMailIsSent) {
    LocalSmtpServer server;
    QString error;
    ASSERT_TRUE(server.start({true, QStringLiteral("alerts"), QStringLiteral("pa55"), 0}, &error))
        << error.toStdString();
    mailThrough(server);
    startMonitor(false);
    ticks(10);
    raiseZoneAlarm(3, 0x02);
    ticks(10);
    EXPECT_FALSE(runtime_->popup().isVisible());
    EXPECT_EQ(runtime_->mail().dispatcher().posted(), 0);
    EXPECT_TRUE(server.mails().empty());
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
    EXPECT_EQ(flags.Dirty, 1);
    EXPECT_EQ(secrets_.values.value(monitor::MailPasswordKey(QStringLiteral("alerts"),
                                                             QStringLiteral("smtp.site.example"))),
              QStringLiteral("s3cret"));
    ASSERT_EQ(monitor::SaveState(folder_.path(), runtime_->state()), std::nullopt);
    const QByteArray ini = folder_.read(QStringLiteral("TalvoState.INI"));
    EXPECT_TRUE(ini.contains("SmtpPort=587"));
    EXPECT_FALSE(ini.contains("s3cret")) << "never in TalvoState.INI";
    EXPECT_TRUE(dialogs_.shown().empty());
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
    EXPECT_EQ(dialogs_.lastText(), language_.lookupText(6611));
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
    // nothing else changes.
    monitor::SoundEffectAlertSound sound;
    const QString alarm =
        QFileInfo(QDir(ResourcesFolder()).filePath(QStringLiteral("sounds/Alarm.wav")))
            .absoluteFilePath();
    sound.play(alarm);
    QCoreApplication::processEvents();
    EXPECT_EQ(sound.file(), alarm);
    sound.play(QStringLiteral("/nonexistent/Fault.wav"));
    EXPECT_TRUE(sound.file().isEmpty()) << "a missing file replaces what played with silence";
    sound.play(alarm);
    sound.stop();
    sound.stop();
    EXPECT_EQ(sound.file(), alarm);
}

}  // namespace
}  // namespace talvo::test
