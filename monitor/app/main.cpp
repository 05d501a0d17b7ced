// talvo-monitor: start-up of the tray monitor. One monitor per user; the
// state is read before any window exists, then the tray icon (or, without a
// tray, the mimic) stays until the operator exits.

#include "common/harbo32/Harbo32.h"
#include "common/helpers/MessageBox.h"
#include "common/monitor/Autostart.h"
#include "common/monitor/InstanceLock.h"
#include "common/monitor/MonitorLanguage.h"
#include "common/monitor/MonitorState.h"
#include "common/monitor/MonitorText.h"
#include "common/monitor/ProgramFolder.h"
#include "common/platform/ProgramHome.h"
#include "common/platform/ProgramVersion.h"
#include "common/platform/ResourceDir.h"
#include "common/widgets/MessageBoxDialogs.h"
#include "common/widgets/Screenshots.h"
#include "monitor/app/Screenshots.h"
#include "monitor/mail/KeychainSecretStore.h"
#include "monitor/ui/ArchiveWindow.h"
#include "monitor/ui/LogViewer.h"
#include "monitor/ui/MailServerDialog.h"
#include "monitor/ui/MonitorRuntime.h"
#include "monitor/ui/PrintSetupDialog.h"
#include "monitor/ui/SettingsDialog.h"
#include "monitor/ui/SoundEffectAlertSound.h"
#include "monitor/ui/StartupSplash.h"

#include <QApplication>
#include <QPointer>
#include <QSystemTrayIcon>

#include <cstdio>
#include <cstring>

namespace {

void PrintError(const QString& text) {
    std::fprintf(stderr, "talvo-monitor: %s\n", text.toLocal8Bit().constData());
}

bool AsksForHelp(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return true;
    return false;
}

// The help of the command line, in the language of the program folder's
// settings when it can be found; it needs no display.
int PrintHelp(int argc, char* argv[]) {
    using namespace talvo::monitor;
    const QCoreApplication core(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    const std::optional<QString> folderArgument = talvo::TakeFolderArgument(arguments);
    const ProgramFolderChoice folder =
        ChooseProgramFolder(ProgramFolderInputsOfProcess(folderArgument));
    talvo::i18n::LanguageTable language;
    if (!folder.folder.isEmpty()) {
        const LoadedState loaded = LoadState(folder.folder);
        // Without its language file the help is told in English.
        (void)LoadMonitorLanguage(language, folder.folder, loaded.state.language,
                                  talvo::ResourceDir());
    }
    const std::pair<int, const char*> lines[] = {
        {kUsageText, "Usage: %1 [--folder DIR] [--screenshots DIR]"},
        {kFolderOptionText,
         "  --folder DIR       the program folder: its Data, Language and TalvoState.INI"},
        {kScreenshotsOptionText,
         "  --screenshots DIR  save pictures of the windows in DIR, then end"},
        {kVersionOptionText, "  --version          print the release, then end"},
        {kHelpOptionText, "  --help             print this help, then end"},
    };
    for (const auto& [number, fallback] : lines) {
        QString line = language.findText(number).value_or(QString::fromLatin1(fallback));
        if (line.contains(QLatin1String("%1"))) line = line.arg(QStringLiteral("talvo-monitor"));
        std::printf("%s\n", line.toLocal8Bit().constData());
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    using namespace talvo::monitor;
    if (talvo::AsksForVersion(argc, argv)) {
        talvo::PrintVersion("talvo-monitor");
        return 0;
    }
    // Before any window: the help must print where no display is.
    if (AsksForHelp(argc, argv)) return PrintHelp(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("talvo-monitor"));
    // The tray keeps the program alive while no window is shown.
    QApplication::setQuitOnLastWindowClosed(false);
    QStringList arguments = QApplication::arguments();
    const std::optional<QString> folderArgument = talvo::TakeFolderArgument(arguments);
    // --screenshots DIR: save the windows as pictures and end.
    const QString screenshots = talvo::TakeScreenshotsArgument(arguments);

    const ProgramFolderChoice folder =
        ChooseProgramFolder(ProgramFolderInputsOfProcess(folderArgument));
    if (folder.folder.isEmpty()) {
        PrintError(folder.error);
        return 2;
    }
    QString lockError;
    const QString runtimeFolder = RuntimeFolderOfProcess();
    const QString doorbell = InstanceDoorbell::socketPath(runtimeFolder, folder.folder);
    auto [outcome, lock] = InstanceLock::acquire(runtimeFolder, &lockError);
    if (outcome == InstanceLock::Outcome::HeldByAnother) {
        // The monitor that runs shows its mimic; this start has nothing
        // more to do.
        if (QString why; InstanceDoorbell::ring(doorbell, &why)) return 0;
        PrintError(QStringLiteral("another talvo-monitor is already running for this user"));
        return 1;
    }
    if (outcome == InstanceLock::Outcome::Failed) {
        PrintError(lockError);
        return 1;
    }
    // Listening starts with the lock, so a second start while this one
    // still builds its windows is not told that another monitor runs; its
    // ring is kept until the mimic can be shown.
    QPointer<MonitorRuntime> running;
    bool rungEarly = false;
    QString doorbellError;
    const std::unique_ptr<InstanceDoorbell> bell = InstanceDoorbell::listen(
        doorbell,
        [&running, &rungEarly] {
            if (running)
                running->showMimic(running->state().flags.ViewPanel);
            else
                rungEarly = true;
        },
        &doorbellError);
    if (!bell) PrintError(doorbellError);

    talvo::MessageBoxDialogs dialogs;
    LoadedState loaded = LoadState(folder.folder);
    talvo::i18n::LanguageTable language;
    if (const auto notice = LoadMonitorLanguage(language, folder.folder, loaded.state.language,
                                                talvo::ResourceDir())) {
        // Without the language file there is no text to say so in.
        const QString text = language.findText(notice->text)
                                 .value_or(QStringLiteral("Language file not found, reinstall "
                                                          "the software (%1)"))
                                 .arg(notice->detail);
        talvo::ShowMessageBox(dialogs, text, talvo::MessageKind::Error);
    }
    for (const StateNotice& notice : loaded.notices)
        talvo::ShowMessageBox(dialogs, language.lookupText(notice.text).arg(notice.detail),
                              talvo::MessageKind::Warning);

    // Whether the monitor starts with the desktop session is the desktop's
    // autostart entry, read where the settings window writes it.
    const AutostartPlaces autostart = AutostartPlacesOfProcess();
    loaded.state.flags.AutoStart = AutostartEnabled(autostart) ? 1 : 0;

    talvo::SystemClock clock;
    SoundEffectAlertSound sound;
    KeychainSecretStore secrets;
    MonitorRuntimeSetup setup;
    setup.programFolder = folder.folder;
    setup.clock = &clock;
    // The monitor's own port names first, else the console's, so one
    // Device<n> entry can serve both programs.
    setup.settingsKeys = {QStringLiteral("Software\\TalvoMonitor"),
                          QStringLiteral("Software\\Talvoi")};
    setup.dialogs = &dialogs;
    setup.sound = &sound;
    setup.secrets = &secrets;
    setup.useTray = QSystemTrayIcon::isSystemTrayAvailable();
    setup.chooser = &DoSceltaLingua;
    setup.resourceFolder = talvo::ResourceDir();
    setup.autostart = autostart;
    setup.programFile = QApplication::applicationFilePath();
    StartupSplash splash(language.lookupText(kLoadingText));
    splash.advance(10);
    setup.progress = [&splash](int percent) { splash.advance(percent); };
    MonitorRuntime runtime(std::move(loaded.state), language, std::move(setup));
    splash.finish();
    QObject::connect(&runtime, &MonitorRuntime::finished, &app, &QApplication::quit);
    // Windows that are kept while closed take the new language too.
    QObject::connect(&runtime, &MonitorRuntime::languageChanged, &runtime, [&runtime] {
        runtime.logViewer().retranslate();
        runtime.archiveWindow().retranslate();
        runtime.printSetup().retranslate();
        if (MailServerDialog* mail = runtime.mailServerDialog()) mail->retranslate();
    });
    runtime.start();
    // From here a second start brings the mimic forward.
    running = &runtime;
    if (rungEarly) runtime.showMimic(runtime.state().flags.ViewPanel);
    if (!screenshots.isEmpty()) TakeScreenshotsLater(runtime, screenshots);
    return QApplication::exec();
}
