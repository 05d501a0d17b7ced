#include "monitor/ui/MonitorRuntime.h"

#include "common/helpers/MessageBox.h"
#include "common/monitor/MonitorText.h"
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

#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QVBoxLayout>

#include <algorithm>

namespace talvo::monitor {

namespace {

constexpr int kPollIntervalMs = static_cast<int>(kPollTick.count());

// The program folder's own sound first, else the one shipped with the
// programs.
QString AlertSoundFile(const MonitorRuntimeSetup& setup, AlertLevel level) {
    // The alarm tone for what threatens life, the fault tone for the rest.
    const QString name = level >= AlertLevel::Extinguishing ? QStringLiteral("Alarm.wav")
                                                            : QStringLiteral("Fault.wav");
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
    reportProgress(20);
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
    reportProgress(40);
    logViewer_ = new LogViewer(session_->state(), session_->poller(), texts_, setup_.programFolder,
                               *setup_.dialogs, *setup_.clock, mimic_.get());
    archive_ = new ArchiveWindow(session_->state(), texts_, setup_.programFolder, *setup_.clock,
                                 *setup_.dialogs, mimic_.get());
    printSetup_ = new PrintSetupDialog(texts_, setup_.programFolder, *setup_.dialogs, mimic_.get());
    connect(logViewer_, &LogViewer::rowsArchived, this,
            [this] { session_->archiveWrittenElsewhere(); });
    connect(mimic_.get(), &MimicWindow::readLogRequested, this, &MonitorRuntime::showLogViewer);
    connect(mimic_.get(), &MimicWindow::archiveRequested, this, &MonitorRuntime::showArchive);
    connect(mimic_.get(), &MimicWindow::printSetupRequested, this, &MonitorRuntime::showPrintSetup);
    reportProgress(60);
    popup_ = std::make_unique<AlertPopup>(texts_, *setup_.sound);
    connect(popup_.get(), &AlertPopup::showPanelRequested, this, &MonitorRuntime::showMimic);
    connect(popup_.get(), &AlertPopup::mapRequested, this, [this](int panel) {
        session_->state().flags.MapPanel = panel;
        openMap();
    });
    reportProgress(70);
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
    reportProgress(90);
    if (setup_.useTray) buildTray();
    reportProgress(100);
}

void MonitorRuntime::reportProgress(int percent) const {
    if (setup_.progress) setup_.progress(percent);
}

MonitorRuntime::~MonitorRuntime() {
    // Windows of their own, without a parent to take them along.
    delete mailDialog_.data();
    delete notices_.data();
}

void MonitorRuntime::buildTray() {
    trayMenu_ = std::make_unique<QMenu>();
    QAction* settings =
        trayMenu_->addAction(texts_.text(kSettingsText, QStringLiteral("Settings")));
    settings->setObjectName(QStringLiteral("mnuImposta"));
    connect(settings, &QAction::triggered, this, &MonitorRuntime::openSettings);
    QAction* mailServer = trayMenu_->addAction(texts_.text(mail_text::kMenuEntry));
    mailServer->setObjectName(QStringLiteral("mnuMailServer"));
    connect(mailServer, &QAction::triggered, this, &MonitorRuntime::showMailServerDialog);
    QAction* notices = trayMenu_->addAction(
        texts_.text(alert_ui_text::kNoticesMenu, QStringLiteral("Notices...")));
    notices->setObjectName(QStringLiteral("mnuNotices"));
    connect(notices, &QAction::triggered, this, &MonitorRuntime::showNotices);
    QAction* show = trayMenu_->addAction(texts_.text(kMonitorText, QStringLiteral("Monitor")));
    show->setObjectName(QStringLiteral("mnuShow"));
    connect(show, &QAction::triggered, this, [this] {
        // The mimic takes the place of the site maps.
        if (map_) map_->reject();
        showMimic(state().flags.ViewPanel);
    });
    QAction* quit = trayMenu_->addAction(texts_.text(kExitText, QStringLiteral("Exit")));
    quit->setObjectName(QStringLiteral("mnuExit"));
    connect(quit, &QAction::triggered, this, &MonitorRuntime::exit);
    tray_ = std::make_unique<QSystemTrayIcon>();
    tray_->setContextMenu(trayMenu_.get());
    tray_->setToolTip(texts_.text(kMonitorText, QStringLiteral("Monitor")));
    tray_->setIcon(TrayIconPicture(condition_.worst));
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
    updateCondition();
    pollTimer_.start();
}

int MonitorRuntime::watchedPanels() const {
    int count = 0;
    for (const PanelPortState& panel : session_->ports().panels)
        if (panel.monitored()) ++count;
    return count;
}

bool MonitorRuntime::mimicInSight() const { return mimic_->isVisible() && !mimic_->isMinimized(); }

void MonitorRuntime::pollTick() {
    session_->tick();
    logViewer_->feed();
    // Whatever window is open: the mimic shows one panel, and an alarm on
    // another must not go unseen nor unmailed.
    for (const auto& [panel, flags] : std::exchange(newEvents_, {})) {
        const PanelStatus& status = poller().status(panel);
        raiseAlert(BuildAlert(panel, flags, state(), texts_, &status));
    }
    updateCondition();
}

void MonitorRuntime::linkChanged(int port, int panel, PortCondition before, PortCondition after,
                                 const QString& /*reason*/) {
    // A panel's first good answer is no news; an answer after a loss is.
    if (panel < 0 || panel >= kPanelCount || !IsNews(before, after)) return;
    const QString name = state().panels[static_cast<std::size_t>(panel)].Name;
    if (LinkLost(after)) {
        const QString address = session_->networkAddressOf(port);
        if (!LinkLost(before)) {
            raiseAlert(BuildLinkLostAlert(panel, port, after, state(), texts_, address));
        }
        showNotice(
            texts_.text(alert_ui_text::kLinkLostLine, QStringLiteral("%1 (COM%2): link lost, %3"))
                .arg(name)
                .arg(port)
                .arg(LinkFailureText(texts_, after, address)));
        return;
    }
    if (after == PortCondition::Answering)
        showNotice(
            texts_.text(alert_ui_text::kAnswersAgain, QStringLiteral("%1 (COM%2) answers again"))
                .arg(name)
                .arg(port));
}

void MonitorRuntime::newEvents(int panel, const NewEventFlags& events) {
    newEvents_.emplace_back(panel, events);
}

void MonitorRuntime::treeColourChanged(int /*panel*/) {
    // The tree has a node per panel; recolouring all of them is as cheap.
    mimic_->recolourTree();
}

void MonitorRuntime::archived(const LogRecord& /*record*/) {
    // Nothing to show: the archive window reads the file when it queries.
}

void MonitorRuntime::notice(const PollNotice& notice) {
    showNotice(texts_.text(notice.text).arg(notice.port).arg(notice.panel));
}

void MonitorRuntime::archiveNotice(const ArchiveNotice& notice) {
    showNotice(ArchiveNoticeText(notice, texts_.text(notice.text)));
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

void MonitorRuntime::raiseAlert(const AlertContent& alert) {
    if (alert.empty()) return;
    // The mimic follows the most serious alert only: a fault must not take
    // it away from an alarm.
    if (popup_->showAlert(alert, AlertSoundFile(setup_, alert.level)))
        mimic_->choosePanel(alert.panel);
    mail_->sendAlert(alert);
    // The balloon names what the popup shows in front, so a fault that
    // comes with an alarm does not take its place there either.
    const AlertContent& front = popup_->alert();
    if (tray_)
        tray_->showMessage(front.panelName, front.firstEventName,
                           front.level >= AlertLevel::Extinguishing ? QSystemTrayIcon::Critical
                                                                    : QSystemTrayIcon::Warning);
}

void MonitorRuntime::showNotice(const QString& text) {
    // Never a modal box here: the polling tick must go on. Every notice
    // stays in the list; the status bar and the balloon show the latest.
    const QString stamped =
        setup_.clock->currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss  ")) + text;
    shownNotices_.append(text);
    noticeLines_.append(stamped);
    if (auto* list = notices_ ? notices_->findChild<QListWidget*>() : nullptr)
        list->insertItem(0, stamped);
    mimic_->statusBar()->showMessage(text);
    if (tray_ && !mimicInSight())
        tray_->showMessage(texts_.text(kMonitorText, QStringLiteral("Monitor")), text,
                           QSystemTrayIcon::Warning);
}

void MonitorRuntime::showNotices() {
    if (!notices_) {
        auto* window = new QDialog;
        window->setObjectName(QStringLiteral("NoticeList"));
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(
            texts_.text(alert_ui_text::kNoticesTitle, QStringLiteral("Notices")));
        auto* layout = new QVBoxLayout(window);
        auto* list = new QListWidget;
        layout->addWidget(list);
        for (const QString& line : noticeLines_) list->insertItem(0, line);
        window->resize(560, 320);
        notices_ = window;
    }
    notices_->show();
    notices_->raise();
    notices_->activateWindow();
}

void MonitorRuntime::updateCondition() {
    std::array<PanelWatch, kPanelCount> panels;
    for (int port = 0; port < kPortCount; ++port) {
        const PollSlot& slot = poller().slot(port);
        if (slot.panel < 0 || slot.panel >= kPanelCount) continue;
        PanelWatch& watch = panels[static_cast<std::size_t>(slot.panel)];
        watch.watched = true;
        watch.status = poller().status(slot.panel);
        watch.link = slot.condition;
    }
    TrayCondition now = SummariseConditions(panels, state(), texts_);
    if (now == condition_) return;
    condition_ = std::move(now);
    if (!tray_) return;
    tray_->setIcon(TrayIconPicture(condition_.worst));
    QStringList tip{texts_.text(kMonitorText, QStringLiteral("Monitor"))};
    if (condition_.lines.isEmpty())
        tip.append(texts_.text(alert_ui_text::kAllAtRest, QStringLiteral("Every panel at rest")));
    tip.append(condition_.lines);
    tray_->setToolTip(tip.join(QLatin1Char('\n')));
}

void MonitorRuntime::showMimic(int panel) {
    mimic_->showNormal();
    mimic_->raise();
    mimic_->activateWindow();
    mimic_->choosePanel(panel);
}

void MonitorRuntime::openSettings() {
    // The tray's menu stays within reach while the window is open: a second
    // choice brings the open one forward instead of stacking another.
    if (settings_) {
        settings_->raise();
        settings_->activateWindow();
        return;
    }
    // No nested loop and no stop of the timer: polling, alerts and mails go
    // on, and the popup shows above the window and answers.
    auto* dialog = new SettingsDialog(state(), texts_, *setup_.dialogs,
                                      {setup_.autostart, setup_.programFile, setup_.programFolder},
                                      mimic_->isVisible() ? mimic_.get() : nullptr);
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &SettingsDialog::descriptionsRequested, dialog, [this, dialog](int panel) {
        DescriptionEditor editor(state(), panel, texts_, *setup_.dialogs, dialog);
        editor.setWindowModality(Qt::WindowModal);
        editor.exec();
    });
    connect(dialog, &SettingsDialog::mailServerRequested, dialog, [this, dialog] {
        MailServerDialog server(state().flags, *mail_, texts_, *setup_.dialogs, dialog);
        server.setWindowModality(Qt::WindowModal);
        server.exec();
    });
    connect(dialog, &QDialog::finished, this,
            [this](int result) { settingsClosed(result == QDialog::Accepted); });
    settings_ = dialog;
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void MonitorRuntime::settingsClosed(bool accepted) {
    if (!settings_) return;
    SettingsDialog* dialog = settings_.data();
    settings_.clear();
    dialog->deleteLater();
    if (!accepted) return;
    const SettingsApplied& applied = dialog->applied();
    // A port that did not change is not reopened: its panel stays watched.
    if (!applied.newPorts.empty())
        assignPorts();
    else if (applied.namesChanged)
        mimic_->rebuildTree(session_->ports());
    // What the rings held while background archiving was off is caught up.
    if (applied.backLoggingSwitchedOn) session_->backgroundArchivingSwitchedOn();
    updateCondition();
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
    // Modal to the mimic only: the alert popup keeps answering.
    window.setWindowModality(Qt::WindowModal);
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
        // The chooser's title is the current language's name.
        chosen = harbo32::AskLanguage(setup_.chooser, kChooserIni, state().language,
                                      harbo32::ChooserCaption(state().language));
    }
    const LanguageSwitchResult result =
        SwitchLanguage(state(), language_, chosen, setup_.programFolder, setup_.resourceFolder);
    if (result.outcome == LanguageSwitch::Failed) {
        const QString reason =
            result.notice ? texts_.text(result.notice->text).arg(result.notice->detail) : QString();
        ShowMessageBox(*setup_.dialogs,
                       texts_
                           .text(kLanguageNotLoadedText,
                                 QStringLiteral("The language %1 cannot be loaded: %3"))
                           .arg(chosen, state().language, reason),
                       MessageKind::Error);
    }
    if (result.outcome == LanguageSwitch::Switched) retranslate();
}

void MonitorRuntime::retranslate() {
    if (trayMenu_) {
        for (QAction* action : trayMenu_->actions()) {
            if (action->objectName() == QStringLiteral("mnuImposta"))
                action->setText(texts_.text(kSettingsText, QStringLiteral("Settings")));
            else if (action->objectName() == QStringLiteral("mnuMailServer"))
                action->setText(texts_.text(mail_text::kMenuEntry));
            else if (action->objectName() == QStringLiteral("mnuNotices"))
                action->setText(
                    texts_.text(alert_ui_text::kNoticesMenu, QStringLiteral("Notices...")));
            else if (action->objectName() == QStringLiteral("mnuShow"))
                action->setText(texts_.text(kMonitorText, QStringLiteral("Monitor")));
            else if (action->objectName() == QStringLiteral("mnuExit"))
                action->setText(texts_.text(kExitText, QStringLiteral("Exit")));
        }
    }
    if (notices_)
        notices_->setWindowTitle(
            texts_.text(alert_ui_text::kNoticesTitle, QStringLiteral("Notices")));
    // The tooltip names the conditions in the new language.
    condition_ = {};
    condition_.worst = AlertLevel::Other;
    updateCondition();
    mimic_->retranslate();
    popup_->retranslate();
    emit languageChanged();
}

SettingsDialog* MonitorRuntime::settingsDialog() const { return settings_.data(); }

MailServerDialog* MonitorRuntime::mailServerDialog() const { return mailDialog_.data(); }

void MonitorRuntime::showMailServerDialog() {
    if (!mailDialog_) {
        mailDialog_ = new MailServerDialog(state().flags, *mail_, texts_, *setup_.dialogs);
        mailDialog_->setAttribute(Qt::WA_DeleteOnClose);
        // From the tray the dialog's OK is the save: its answer says whether
        // the settings reached the disk.
        mailDialog_->writeSettings = [this] { return session_->save(); };
    }
    mailDialog_->show();
    mailDialog_->raise();
    mailDialog_->activateWindow();
}

bool MonitorRuntime::exit() {
    using namespace alert_ui_text;
    const int watched = watchedPanels();
    const QString stop =
        watched == 1
            ? texts_.text(kExitOnePanel,
                          QStringLiteral("Close the monitor? 1 panel will no longer be watched."))
            : texts_
                  .text(kExitPanels, QStringLiteral("Close the monitor? %1 panels will no "
                                                    "longer be watched."))
                  .arg(watched);
    if (state().flags.Dirty) {
        const DialogAnswer answer = ShowMessageBox(
            *setup_.dialogs,
            stop + QLatin1Char('\n') +
                texts_.text(kExitUnsaved,
                            QStringLiteral("The settings have changed. Yes saves them and exits, "
                                           "No exits without saving, Cancel keeps the monitor "
                                           "running.")),
            MessageKind::Confirmation, MessageButtons::YesNoCancel);
        if (answer != DialogAnswer::Yes && answer != DialogAnswer::No) return false;
        if (answer == DialogAnswer::Yes) {
            if (const auto error = session_->save()) {
                ShowMessageBox(*setup_.dialogs, *error, MessageKind::Error);
                return false;
            }
        }
    } else if (watched > 0 && ShowMessageBox(*setup_.dialogs, stop, MessageKind::Confirmation,
                                             MessageButtons::YesNoDefaultNo) != DialogAnswer::Yes) {
        return false;
    }
    if (tray_) tray_->hide();
    pollTimer_.stop();
    popup_->close();
    logViewer_->hide();
    archive_->hide();
    if (mailDialog_) mailDialog_->close();
    mimic_->hide();
    if (settings_) settings_->close();
    if (notices_) notices_->close();
    emit finished();
    return true;
}

}  // namespace talvo::monitor
