#pragma once

#include "common/i18n/LanguageTable.h"
#include "common/link/SerialPort.h"
#include "common/monitor/Autostart.h"
#include "common/monitor/MonitorState.h"
#include "common/monitor/PortSlots.h"
#include "common/monitor/poll/Poller.h"
#include "common/monitor/session/MonitorSession.h"
#include "common/platform/Clock.h"
#include "common/platform/Dialogs.h"
#include "monitor/ui/logic/AlertContent.h"
#include "monitor/ui/logic/LanguageChoice.h"
#include "monitor/ui/logic/MonitorTexts.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace talvo::monitor {

class AlertPopup;
class AlertSound;
class ArchiveWindow;
class LogViewer;
class MailNotifier;
class MailServerDialog;
class MailTransport;
class MapWindow;
class MimicWindow;
class PrintSetupDialog;
class SecretStore;
class SettingsDialog;

struct MonitorRuntimeSetup {
    QString programFolder;
    Clock* clock = nullptr;
    link::CommDeviceOpener opener;  // empty: the serial devices behind COMn
    SettingsKeys settingsKeys;      // where Communication/Device<n> names COMn
    Dialogs* dialogs = nullptr;
    AlertSound* sound = nullptr;
    bool useTray = true;                // false: no tray icon, the mimic minimises on close
    LanguageChooser chooser = nullptr;  // the chooser library's
    QString resourceFolder;             // the installed language files; sounds/ when Data has none
    AutostartPlaces autostart;          // where the desktop's autostart entries are
    QString programFile;                // what the autostart entry starts
    int archiveEveryTicks = 150;        // ticks between background passes, less one
    SecretStore* secrets = nullptr;     // the mail password's store
    std::shared_ptr<MailTransport> mailTransport;  // empty: SMTP through libcurl
    Clock* mailClock = nullptr;  // the mail queues' retry times; empty: the system's
    // How far building the windows has come, 10..100 (the loading window's bar).
    std::function<void(int percent)> progress;
};

// The running monitor: a MonitorSession (state, ports, polling and
// background archiving) on the 200 ms timer, the tray icon with its menu,
// the mimic, the alert popup and the log windows.
class MonitorRuntime : public QObject, private MonitorListener {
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
    // The one way out: asks first, naming how many panels stop being
    // watched (and whether to save changed settings); Cancel or No keeps
    // the monitor running. Returns whether it quit.
    bool exit();
    // The settings window. Polling, alerts and mails go on while it is
    // open; OK reopens only the ports of panels whose port changed.
    void openSettings();
    [[nodiscard]] SettingsDialog* settingsDialog() const;
    // The site maps of the panel chosen in the mimic.
    void openMap();
    // The language chooser; a language that loads re-captions every window.
    void chooseLanguage();
    // Opens the mail server dialog (one at a time).
    void showMailServerDialog();

    [[nodiscard]] MonitorState& state() { return session_->state(); }
    [[nodiscard]] Poller& poller() { return session_->poller(); }
    [[nodiscard]] MonitorSession& session() { return *session_; }
    [[nodiscard]] MimicWindow& mimic() { return *mimic_; }
    [[nodiscard]] LogViewer& logViewer() { return *logViewer_; }
    [[nodiscard]] ArchiveWindow& archiveWindow() { return *archive_; }
    [[nodiscard]] PrintSetupDialog& printSetup() { return *printSetup_; }
    // The log menu's windows.
    void showLogViewer(int panel);
    void showArchive();
    void showPrintSetup();
    [[nodiscard]] AlertPopup& popup() { return *popup_; }
    [[nodiscard]] const MonitorTexts& texts() const { return texts_; }
    [[nodiscard]] Dialogs* dialogs() const { return setup_.dialogs; }
    [[nodiscard]] QSystemTrayIcon* tray() const { return tray_.get(); }
    [[nodiscard]] QMenu* trayMenu() const { return trayMenu_.get(); }
    // The worst current condition of any watched panel, as the tray shows it.
    [[nodiscard]] const TrayCondition& condition() const { return condition_; }
    [[nodiscard]] bool polling() const { return pollTimer_.isActive(); }
    // Every notice of this run, oldest first.
    [[nodiscard]] QStringList shownNotices() const { return shownNotices_; }
    // The window listing the notices, newest first (opened from the tray).
    void showNotices();
    [[nodiscard]] QWidget* noticesWindow() const { return notices_.data(); }
    [[nodiscard]] MailNotifier& mail() { return *mail_; }
    [[nodiscard]] MailServerDialog* mailServerDialog() const;

signals:
    void finished();
    // Every window is to take its captions again.
    void languageChanged();

private:
    // What the session tells as it ticks.
    void linkChanged(int port, int panel, PortCondition before, PortCondition after,
                     const QString& reason) override;
    void newEvents(int panel, const NewEventFlags& events) override;
    void treeColourChanged(int panel) override;
    void archived(const LogRecord& record) override;
    void notice(const PollNotice& notice) override;
    void archiveNotice(const ArchiveNotice& notice) override;

    void buildTray();
    void reportProgress(int percent) const;
    void raiseAlert(const AlertContent& alert);
    void showNotice(const QString& text);
    void updateCondition();
    void retranslate();
    void assignPorts();
    void settingsClosed(bool accepted);
    [[nodiscard]] bool mimicInSight() const;
    [[nodiscard]] int watchedPanels() const;

    i18n::LanguageTable language_;  // replaced when another language is chosen
    MonitorTexts texts_;
    MonitorRuntimeSetup setup_;
    std::unique_ptr<MonitorSession> session_;
    std::vector<std::pair<int, NewEventFlags>> newEvents_;
    QTimer pollTimer_;
    std::unique_ptr<MimicWindow> mimic_;
    std::unique_ptr<AlertPopup> popup_;
    // Children of the mimic, which opens them.
    LogViewer* logViewer_ = nullptr;
    ArchiveWindow* archive_ = nullptr;
    PrintSetupDialog* printSetup_ = nullptr;
    std::unique_ptr<Clock> ownMailClock_;
    std::unique_ptr<SecretStore> noSecrets_;
    std::unique_ptr<MailNotifier> mail_;
    QPointer<MailServerDialog> mailDialog_;
    std::unique_ptr<QMenu> trayMenu_;
    std::unique_ptr<QSystemTrayIcon> tray_;
    TrayCondition condition_;
    QStringList shownNotices_;
    QStringList noticeLines_;  // the notices with their time, for the list
    QPointer<QWidget> notices_;
    QPointer<MapWindow> map_;            // while the site maps are open
    QPointer<SettingsDialog> settings_;  // while the settings are open
};

}  // namespace talvo::monitor
