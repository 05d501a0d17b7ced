#include "monitor/ui/MonitorRuntime.h"

#include "common/helpers/MessageBox.h"
#include "monitor/mail/CurlMailTransport.h"
#include "monitor/mail/SecretStore.h"
#include "monitor/ui/AlertPopup.h"
#include "monitor/ui/AlertSound.h"
#include "monitor/ui/ArchiveWindow.h"
#include "monitor/ui/DescriptionEditor.h"
#include "monitor/ui/LogViewer.h"
#include "monitor/ui/MailServerDialog.h"
#include "monitor/ui/MapWindow.h"
#include "monitor/ui/MimicWindow.h"
#include "monitor/ui/PrintSetupDialog.h"
#include "monitor/ui/SettingsDialog.h"
#include "monitor/ui/TrayIconPicture.h"
#include "monitor/ui/logic/MailNotifier.h"
#include "monitor/ui/logic/MailTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QStatusBar>
#include <QSystemTrayIcon>

#include <algorithm>

namespace talvo::monitor {

namespace {

constexpr int kPollIntervalMs = static_cast<int>(kPollTick.count());

// The program folder's own sound first, else the one shipped with the
// programs.
QString AlertSoundFile(const MonitorRuntimeSetup& setup, AlertLevel level) {
    const QString name =
        level == AlertLevel::Fault ? QStringLiteral("Fault.wav") : QStringLiteral("Alarm.wav");
    const QString own = QDir(setup.programFolder).filePath(QStringLiteral("Data/") + name);
    if (setup.resourceFolder.isEmpty() || QFileInfo::exists(own)) return own;
    return QDir(setup.resourceFolder).filePath(QStringLiteral("sounds/") + name);
}

}  // namespace

MonitorRuntime::MonitorRuntime(MonitorState state, const i18n::LanguageTable& language,
                               MonitorRuntimeSetup setup)
    : language_(language), texts_(language_), setup_(std::move(setup)) {
    MonitorSessionSetup sessionSetup;
    sessionSetup.programFolder = setup_.programFolder;
    sessionSetup.clock = setup_.clock;
    sessionSetup.opener = setup_.opener;
    sessionSetup.settingsKeys = setup_.settingsKeys;
    sessionSetup.archiveEveryTicks = setup_.archiveEveryTicks;
    sessionSetup.state = std::move(state);
    MonitorListener& listener = *this;
    session_ = std::make_unique<MonitorSession>(std::move(sessionSetup), listener);
    pollTimer_.setInterval(kPollIntervalMs);
    connect(&pollTimer_, &QTimer::timeout, this, &MonitorRuntime::pollTick);

    mimic_ = std::make_unique<MimicWindow>(session_->state(), session_->poller(), texts_,
                                           *setup_.dialogs);
    mimic_->setHideOnClose(setup_.useTray);
    connect(mimic_.get(), &MimicWindow::saveRequested, this, [this] {
        if (const auto error = session_->save())
            ShowMessageBox(*setup_.dialogs, *error, MessageKind::Error);
    });
    connect(mimic_.get(), &MimicWindow::exitRequested, this, &MonitorRuntime::exit);
    connect(mimic_.get(), &MimicWindow::settingsRequested, this, &MonitorRuntime::openSettings);
    connect(mimic_.get(), &MimicWindow::languageRequested, this, &MonitorRuntime::chooseLanguage);
    connect(mimic_.get(), &MimicWindow::mapsRequested, this, &MonitorRuntime::openMap);
    logViewer_ = new LogViewer(session_->state(), session_->poller(), texts_, setup_.programFolder,
                               *setup_.dialogs, mimic_.get());
    archive_ = new ArchiveWindow(session_->state(), texts_, setup_.programFolder, *setup_.clock,
                                 *setup_.dialogs, mimic_.get());
    printSetup_ = new PrintSetupDialog(texts_, setup_.programFolder, *setup_.dialogs, mimic_.get());
    connect(logViewer_, &LogViewer::rowsArchived, this,
            [this] { session_->archiveWrittenElsewhere(); });
    connect(mimic_.get(), &MimicWindow::readLogRequested, this, &MonitorRuntime::showLogViewer);
    connect(mimic_.get(), &MimicWindow::archiveRequested, this, &MonitorRuntime::showArchive);
    connect(mimic_.get(), &MimicWindow::printSetupRequested, this, &MonitorRuntime::showPrintSetup);
    popup_ = std::make_unique<AlertPopup>(texts_, *setup_.sound);
    connect(popup_.get(), &AlertPopup::showPanelRequested, this, &MonitorRuntime::showMimic);
    connect(popup_.get(), &AlertPopup::mapRequested, this, [this](int panel) {
        session_->state().flags.MapPanel = panel;
        openMap();
    });
    if (!setup_.mailClock) {
        ownMailClock_ = std::make_unique<SystemClock>();
        setup_.mailClock = ownMailClock_.get();
    }
    if (!setup_.secrets) {
        noSecrets_ = std::make_unique<NoSecretStore>();
        setup_.secrets = noSecrets_.get();
    }
    if (!setup_.mailTransport) setup_.mailTransport = std::make_shared<CurlMailTransport>();
    mail_ = std::make_unique<MailNotifier>(session_->state().flags, texts_, *setup_.secrets,
                                           setup_.mailTransport, *setup_.mailClock);
    connect(mail_.get(), &MailNotifier::notice, this, &MonitorRuntime::showNotice);
    if (setup_.useTray) buildTray();
}

MonitorRuntime::~MonitorRuntime() { delete mailDialog_.data(); }

void MonitorRuntime::buildTray() {
    trayMenu_ = std::make_unique<QMenu>();
    QAction* settings = trayMenu_->addAction(texts_.text(159, QStringLiteral("Settings")));
    settings->setObjectName(QStringLiteral("mnuImposta"));
    connect(settings, &QAction::triggered, this, &MonitorRuntime::openSettings);
    QAction* mailServer = trayMenu_->addAction(texts_.text(mail_text::kMenuEntry));
    mailServer->setObjectName(QStringLiteral("mnuMailServer"));
    connect(mailServer, &QAction::triggered, this, &MonitorRuntime::showMailServerDialog);
    QAction* show = trayMenu_->addAction(texts_.text(164, QStringLiteral("Monitor")));
    show->setObjectName(QStringLiteral("mnuShow"));
    connect(show, &QAction::triggered, this, [this] {
        // The mimic takes the place of the site maps.
        if (map_) map_->reject();
        showMimic(state().flags.ViewPanel);
    });
    QAction* quit = trayMenu_->addAction(texts_.text(165, QStringLiteral("Exit")));
    quit->setObjectName(QStringLiteral("mnuExit"));
    connect(quit, &QAction::triggered, this, &MonitorRuntime::exit);
    tray_ = std::make_unique<QSystemTrayIcon>();
    tray_->setContextMenu(trayMenu_.get());
    tray_->setToolTip(texts_.text(164, QStringLiteral("Monitor")));
    tray_->setIcon(TrayIconPicture(AlertLevel::None));
    connect(tray_.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                    showMimic(state().flags.ViewPanel);
            });
    tray_->show();
}

void MonitorRuntime::assignPorts() {
    session_->reassignPorts();
    mimic_->rebuildTree(session_->ports());
}

void MonitorRuntime::start() {
    assignPorts();
    if (QString error; !mail_->loadPassword(&error))
        showNotice(texts_.text(mail_text::kStoreUnreadable).arg(error));
    if (state().flags.AutoStart == 0 || !setup_.useTray) showMimic(-1);
    pollTimer_.start();
}

bool MonitorRuntime::mimicInSight() const { return mimic_->isVisible() && !mimic_->isMinimized(); }

void MonitorRuntime::pollTick() {
    session_->tick();
    if (state().flags.TreeDirty) {
        mimic_->recolourTree();
        state().flags.TreeDirty = 0;
    }
    logViewer_->feed();
    const auto events = std::exchange(newEvents_, {});
    // Events that come while the operator watches the mimic are seen there.
    if (mimicInSight()) return;
    for (const auto& [panel, flags] : events) raiseAlert(panel, flags);
}

void MonitorRuntime::linkChanged(int port, int panel, PortCondition before, PortCondition after,
                                 const QString& /*reason*/) {
    // A panel's first good answer is no news; an answer after a fault is.
    if (after == PortCondition::Answering && before == PortCondition::Unknown) return;
    const int text = NoticeTextOf(after);
    if (text != 0) showNotice(texts_.text(text).arg(port).arg(panel + 1));
}

void MonitorRuntime::newEvents(int panel, const NewEventFlags& events) {
    newEvents_.emplace_back(panel, events);
}

void MonitorRuntime::archived(const LogRecord& /*record*/) {
    // Nothing to show: the archive window reads the file when it queries.
}

void MonitorRuntime::notice(const PollNotice& notice) {
    showNotice(texts_.text(notice.text).arg(notice.port).arg(notice.panel));
}

void MonitorRuntime::showLogViewer(int panel) {
    if (panel < 0) return;
    logViewer_->startReading(panel);
}

void MonitorRuntime::showArchive() {
    archive_->show();
    archive_->raise();
    archive_->activateWindow();
}

void MonitorRuntime::showPrintSetup() {
    printSetup_->load();
    printSetup_->open();
}

void MonitorRuntime::raiseAlert(int panel, const NewEventFlags& events) {
    const AlertContent alert = BuildAlert(panel, events, state(), texts_);
    if (alert.empty()) return;
    popup_->showAlert(alert, AlertSoundFile(setup_, alert.level));
    mimic_->choosePanel(panel);
    mail_->sendAlert(alert);
    setWorstUnseen(std::max(worstUnseen_, alert.level));
    if (tray_)
        tray_->showMessage(alert.panelName, alert.firstEventName,
                           alert.level == AlertLevel::Fault ? QSystemTrayIcon::Warning
                                                            : QSystemTrayIcon::Critical);
}

void MonitorRuntime::showNotice(const QString& text) {
    // Never a modal box here: the polling tick must go on.
    shownNotices_.append(text);
    mimic_->statusBar()->showMessage(text);
    if (tray_ && !mimicInSight())
        tray_->showMessage(texts_.text(164, QStringLiteral("Monitor")), text,
                           QSystemTrayIcon::Warning);
}

void MonitorRuntime::setWorstUnseen(AlertLevel level) {
    worstUnseen_ = level;
    if (tray_) tray_->setIcon(TrayIconPicture(level));
}

void MonitorRuntime::showMimic(int panel) {
    mimic_->showNormal();
    mimic_->raise();
    mimic_->activateWindow();
    mimic_->choosePanel(panel);
    setWorstUnseen(AlertLevel::None);
}

void MonitorRuntime::openSettings() {
    // The tray's menu stays within reach while the window is open: a second
    // choice brings the open one forward instead of stacking another.
    if (settings_) {
        settings_->raise();
        settings_->activateWindow();
        return;
    }
    pollTimer_.stop();
    SettingsDialog dialog(state(), texts_, *setup_.dialogs,
                          {setup_.autostart, setup_.programFile, setup_.programFolder},
                          mimic_->isVisible() ? mimic_.get() : nullptr);
    connect(&dialog, &SettingsDialog::descriptionsRequested, &dialog, [this, &dialog](int panel) {
        DescriptionEditor editor(state(), panel, texts_, *setup_.dialogs, &dialog);
        editor.exec();
    });
    connect(&dialog, &SettingsDialog::mailServerRequested, &dialog, [this, &dialog] {
        MailServerDialog server(state().flags, *mail_, texts_, *setup_.dialogs, &dialog);
        server.exec();
    });
    settings_ = &dialog;
    const bool accepted = dialog.exec() == QDialog::Accepted;
    assignPorts();
    pollTimer_.start();
    // The archive may have grown while background archiving was off.
    if (accepted && dialog.applied().backLoggingSwitchedOn) session_->archiveWrittenElsewhere();
}

void MonitorRuntime::openMap() {
    if (map_) {
        map_->raise();
        map_->activateWindow();
        return;
    }
    MapWindow window(
        state(), [this](int panel) -> const PanelStatus& { return poller().status(panel); }, texts_,
        *setup_.dialogs, mimic_.get());
    window.setWindowState(Qt::WindowMaximized);
    map_ = &window;
    window.exec();
}

namespace {

// The chooser lists the LANGUAGE folder of the current folder: the
// monitor's own when it has one, else the installed one.
class ChooserFolder {
public:
    explicit ChooserFolder(const QString& folder) : previous_(QDir::currentPath()) {
        QDir::setCurrent(folder);
    }
    ~ChooserFolder() { QDir::setCurrent(previous_); }
    ChooserFolder(const ChooserFolder&) = delete;
    ChooserFolder& operator=(const ChooserFolder&) = delete;

private:
    QString previous_;
};

}  // namespace

void MonitorRuntime::chooseLanguage() {
    QString chosen;
    {
        const bool own = QDir(setup_.programFolder).exists(QStringLiteral("Language"));
        const ChooserFolder folder(own ? setup_.programFolder : setup_.resourceFolder);
        chosen = AskLanguage(setup_.chooser, state().language);
    }
    const LanguageSwitchResult result =
        SwitchLanguage(state(), language_, chosen, setup_.programFolder, setup_.resourceFolder);
    if (result.outcome == LanguageSwitch::Failed) {
        const QString reason =
            result.notice ? texts_.text(result.notice->text).arg(result.notice->detail) : QString();
        ShowMessageBox(*setup_.dialogs,
                       texts_.text(6713, QStringLiteral("The language %1 cannot be loaded: %3"))
                           .arg(chosen, state().language, reason),
                       MessageKind::Error);
    }
    if (result.outcome == LanguageSwitch::Switched) retranslate();
}

void MonitorRuntime::retranslate() {
    if (trayMenu_) {
        for (QAction* action : trayMenu_->actions()) {
            if (action->objectName() == QStringLiteral("mnuImposta"))
                action->setText(texts_.text(159, QStringLiteral("Settings")));
            else if (action->objectName() == QStringLiteral("mnuShow"))
                action->setText(texts_.text(164, QStringLiteral("Monitor")));
            else if (action->objectName() == QStringLiteral("mnuExit"))
                action->setText(texts_.text(165, QStringLiteral("Exit")));
        }
    }
    if (tray_) tray_->setToolTip(texts_.text(164, QStringLiteral("Monitor")));
    mimic_->retranslate();
    popup_->retranslate();
    emit languageChanged();
}

MailServerDialog* MonitorRuntime::mailServerDialog() const { return mailDialog_.data(); }

void MonitorRuntime::showMailServerDialog() {
    if (!mailDialog_) {
        mailDialog_ = new MailServerDialog(state().flags, *mail_, texts_, *setup_.dialogs);
        mailDialog_->setAttribute(Qt::WA_DeleteOnClose);
    }
    mailDialog_->show();
    mailDialog_->raise();
    mailDialog_->activateWindow();
}

void MonitorRuntime::exit() {
    if (state().flags.Dirty &&
        ShowMessageBox(*setup_.dialogs, texts_.text(203), MessageKind::Confirmation,
                       MessageButtons::YesNo) == DialogAnswer::Yes) {
        if (const auto error = session_->save()) {
            ShowMessageBox(*setup_.dialogs, *error, MessageKind::Error);
            return;
        }
    }
    if (tray_) tray_->hide();
    pollTimer_.stop();
    popup_->close();
    logViewer_->hide();
    archive_->hide();
    if (mailDialog_) mailDialog_->close();
    mimic_->hide();
    emit finished();
}

}  // namespace talvo::monitor
