#include "monitor/ui/MonitorRuntime.h"

#include "common/helpers/MessageBox.h"
#include "monitor/mail/CurlMailTransport.h"
#include "monitor/mail/SecretStore.h"
#include "monitor/ui/AlertPopup.h"
#include "monitor/ui/AlertSound.h"
#include "monitor/ui/MailServerDialog.h"
#include "monitor/ui/MimicWindow.h"
#include "monitor/ui/TrayIconPicture.h"
#include "monitor/ui/logic/MailNotifier.h"
#include "monitor/ui/logic/MailTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QStatusBar>
#include <QSystemTrayIcon>

namespace talvo::monitor {

namespace {

constexpr int kPollIntervalMs = 200;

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
    : state_(std::move(state)), texts_(language), setup_(std::move(setup)) {
    PollerSetup pollerSetup;
    pollerSetup.clock = setup_.clock;
    pollerSetup.opener = setup_.opener;
    pollerSetup.settingsKeys = setup_.settingsKeys;
    pollerSetup.onNewEvents = [this](int panel, const NewEventFlags& events) {
        newEvents_.emplace_back(panel, events);
    };
    poller_ = std::make_unique<Poller>(state_.panels, state_.flags, std::move(pollerSetup));
    pollTimer_.setInterval(kPollIntervalMs);
    connect(&pollTimer_, &QTimer::timeout, this, &MonitorRuntime::pollTick);

    mimic_ = std::make_unique<MimicWindow>(state_, *poller_, texts_, *setup_.dialogs);
    mimic_->setHideOnClose(setup_.useTray);
    connect(mimic_.get(), &MimicWindow::saveRequested, this, [this] {
        if (const auto error = SaveState(setup_.programFolder, state_))
            ShowMessageBox(*setup_.dialogs, *error, MessageKind::Error);
    });
    connect(mimic_.get(), &MimicWindow::exitRequested, this, &MonitorRuntime::exit);
    popup_ = std::make_unique<AlertPopup>(texts_, *setup_.sound);
    connect(popup_.get(), &AlertPopup::showPanelRequested, this, &MonitorRuntime::showMimic);
    if (!setup_.mailClock) {
        ownMailClock_ = std::make_unique<SystemClock>();
        setup_.mailClock = ownMailClock_.get();
    }
    if (!setup_.secrets) {
        noSecrets_ = std::make_unique<NoSecretStore>();
        setup_.secrets = noSecrets_.get();
    }
    if (!setup_.mailTransport) setup_.mailTransport = std::make_shared<CurlMailTransport>();
    mail_ = std::make_unique<MailNotifier>(state_.flags, texts_, *setup_.secrets,
                                           setup_.mailTransport, *setup_.mailClock);
    connect(mail_.get(), &MailNotifier::notice, this, &MonitorRuntime::showNotice);
    if (setup_.useTray) buildTray();
}

MonitorRuntime::~MonitorRuntime() { delete mailDialog_.data(); }

void MonitorRuntime::buildTray() {
    trayMenu_ = std::make_unique<QMenu>();
    QAction* settings = trayMenu_->addAction(texts_.text(159, QStringLiteral("Settings")));
    settings->setObjectName(QStringLiteral("mnuImposta"));
    // The settings dialog is not part of the tray yet.
    settings->setEnabled(false);
    QAction* mailServer = trayMenu_->addAction(texts_.text(mail_text::kMenuEntry));
    mailServer->setObjectName(QStringLiteral("mnuMailServer"));
    connect(mailServer, &QAction::triggered, this, &MonitorRuntime::showMailServerDialog);
    QAction* show = trayMenu_->addAction(texts_.text(164, QStringLiteral("Monitor")));
    show->setObjectName(QStringLiteral("mnuShow"));
    connect(show, &QAction::triggered, this, [this] { showMimic(state_.flags.ViewPanel); });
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
                    showMimic(state_.flags.ViewPanel);
            });
    tray_->show();
}

void MonitorRuntime::start() {
    assignment_ = AssignPortSlots(state_.panels);
    poller_->assignPorts(assignment_);
    mimic_->rebuildTree(assignment_);
    if (QString error; !mail_->loadPassword(&error))
        showNotice(texts_.text(mail_text::kStoreUnreadable).arg(error));
    if (state_.flags.AutoStart == 0 || !setup_.useTray) showMimic(-1);
    pollTimer_.start();
}

bool MonitorRuntime::mimicInSight() const { return mimic_->isVisible() && !mimic_->isMinimized(); }

void MonitorRuntime::pollTick() {
    poller_->tick();
    for (const PollNotice& notice : poller_->takeNotices())
        showNotice(texts_.text(notice.text).arg(notice.port).arg(notice.panel));
    if (state_.flags.TreeDirty) {
        mimic_->recolourTree();
        state_.flags.TreeDirty = 0;
    }
    const auto events = std::exchange(newEvents_, {});
    // Events that come while the operator watches the mimic are seen there.
    if (mimicInSight()) return;
    for (const auto& [panel, flags] : events) raiseAlert(panel, flags);
}

void MonitorRuntime::raiseAlert(int panel, const NewEventFlags& events) {
    const AlertContent alert = BuildAlert(panel, events, state_, texts_);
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

MailServerDialog* MonitorRuntime::mailServerDialog() const { return mailDialog_.data(); }

void MonitorRuntime::showMailServerDialog() {
    if (!mailDialog_) {
        mailDialog_ = new MailServerDialog(state_.flags, *mail_, texts_, *setup_.dialogs);
        mailDialog_->setAttribute(Qt::WA_DeleteOnClose);
    }
    mailDialog_->show();
    mailDialog_->raise();
    mailDialog_->activateWindow();
}

void MonitorRuntime::exit() {
    if (state_.flags.Dirty &&
        ShowMessageBox(*setup_.dialogs, texts_.text(203), MessageKind::Confirmation,
                       MessageButtons::YesNo) == DialogAnswer::Yes) {
        if (const auto error = SaveState(setup_.programFolder, state_)) {
            ShowMessageBox(*setup_.dialogs, *error, MessageKind::Error);
            return;
        }
    }
    if (tray_) tray_->hide();
    pollTimer_.stop();
    popup_->close();
    if (mailDialog_) mailDialog_->close();
    mimic_->hide();
    emit finished();
}

}  // namespace talvo::monitor
