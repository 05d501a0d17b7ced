#pragma once

#include "common/i18n/LanguageTable.h"
#include "common/link/SerialPort.h"
#include "common/platform/Clock.h"
#include "common/platform/Dialogs.h"
#include "monitor/engine/MonitorState.h"
#include "monitor/engine/PortSlots.h"
#include "monitor/engine/poll/Poller.h"
#include "monitor/ui/logic/AlertContent.h"
#include "monitor/ui/logic/MonitorTexts.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace talvo::monitor {

class AlertPopup;
class AlertSound;
class MailNotifier;
class MailServerDialog;
class MailTransport;
class MimicWindow;
class SecretStore;

struct MonitorRuntimeSetup {
    QString programFolder;
    Clock* clock = nullptr;
    link::CommDeviceOpener opener;  // empty: the serial devices behind COMn
    SettingsKeys settingsKeys;      // where Communication/Device<n> names COMn
    Dialogs* dialogs = nullptr;
    AlertSound* sound = nullptr;
    QString resourceFolder;          // shipped alert sounds in sounds/, used when Data has none
    SecretStore* secrets = nullptr;  // the mail password's store
    std::shared_ptr<MailTransport> mailTransport;  // empty: SMTP through libcurl
    Clock* mailClock = nullptr;                    // pauses of the mail worker; empty: the system's
    bool useTray = true;  // false: no tray icon, the mimic minimises on close
};

// The running monitor: its state, the polling engine on the 200 ms timer,
// the tray icon with its menu, the mimic and the alert popup.
class MonitorRuntime : public QObject {
    Q_OBJECT
public:
    MonitorRuntime(MonitorState state, const i18n::LanguageTable& language,
                   MonitorRuntimeSetup setup);
    ~MonitorRuntime() override;

    // Builds the tree, shows the mimic unless the monitor starts hidden and
    // starts polling.
    void start();
    // One step of the polling timer: the engine's tick, then its notices,
    // the tree colours and the alerts.
    void pollTick();
    // Shows the mimic with `panel` chosen (-1: the tree's root).
    void showMimic(int panel);
    // The one way out: asks whether to save changed settings, then quits.
    void exit();
    // Opens the mail server dialog (one at a time).
    void showMailServerDialog();

    [[nodiscard]] MonitorState& state() { return state_; }
    [[nodiscard]] Poller& poller() { return *poller_; }
    [[nodiscard]] MimicWindow& mimic() { return *mimic_; }
    [[nodiscard]] AlertPopup& popup() { return *popup_; }
    [[nodiscard]] const MonitorTexts& texts() const { return texts_; }
    [[nodiscard]] QSystemTrayIcon* tray() const { return tray_.get(); }
    [[nodiscard]] QMenu* trayMenu() const { return trayMenu_.get(); }
    [[nodiscard]] AlertLevel worstUnseenAlert() const { return worstUnseen_; }
    [[nodiscard]] bool polling() const { return pollTimer_.isActive(); }
    [[nodiscard]] QStringList shownNotices() const { return shownNotices_; }
    [[nodiscard]] MailNotifier& mail() { return *mail_; }
    [[nodiscard]] MailServerDialog* mailServerDialog() const;

signals:
    void finished();

private:
    void buildTray();
    void raiseAlert(int panel, const NewEventFlags& events);
    void showNotice(const QString& text);
    void setWorstUnseen(AlertLevel level);
    [[nodiscard]] bool mimicInSight() const;

    MonitorState state_;
    MonitorTexts texts_;
    MonitorRuntimeSetup setup_;
    PortAssignment assignment_;
    std::unique_ptr<Poller> poller_;
    std::vector<std::pair<int, NewEventFlags>> newEvents_;
    QTimer pollTimer_;
    std::unique_ptr<MimicWindow> mimic_;
    std::unique_ptr<AlertPopup> popup_;
    std::unique_ptr<Clock> ownMailClock_;
    std::unique_ptr<SecretStore> noSecrets_;
    std::unique_ptr<MailNotifier> mail_;
    QPointer<MailServerDialog> mailDialog_;
    std::unique_ptr<QMenu> trayMenu_;
    std::unique_ptr<QSystemTrayIcon> tray_;
    AlertLevel worstUnseen_ = AlertLevel::None;
    QStringList shownNotices_;
};

}  // namespace talvo::monitor
