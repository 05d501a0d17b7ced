// talvo-monitor: start-up of the tray monitor. One monitor per user; the
// state is read before any window exists, then the tray icon (or, without a
// tray, the mimic) stays until the operator exits.

#include "common/harbo32/Harbo32.h"
#include "common/helpers/MessageBox.h"
#include "common/platform/ProgramHome.h"
#include "common/platform/ProgramVersion.h"
#include "common/platform/ResourceDir.h"
#include "common/widgets/MessageBoxDialogs.h"
#include "monitor/app/Screenshots.h"
#include "monitor/engine/Autostart.h"
#include "monitor/engine/InstanceLock.h"
#include "monitor/engine/MonitorLanguage.h"
#include "monitor/engine/MonitorState.h"
#include "monitor/engine/ProgramFolder.h"
#include "monitor/mail/KeychainSecretStore.h"
#include "monitor/ui/MonitorRuntime.h"
#include "monitor/ui/SoundEffectAlertSound.h"
#include "monitor/ui/StartupSplash.h"

#include <QApplication>
#include <QSystemTrayIcon>

#include <cstdio>

namespace {

void PrintError(const QString& text) {
    std::fprintf(stderr, "talvo-monitor: %s\n", text.toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char* argv[]) {
    using namespace talvo::monitor;
    if (talvo::AsksForVersion(argc, argv)) {
        talvo::PrintVersion("talvo-monitor");
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("talvo-monitor"));
    // The tray keeps the program alive while no window is shown.
    QApplication::setQuitOnLastWindowClosed(false);
    QStringList arguments = QApplication::arguments();
    const std::optional<QString> folderArgument = talvo::TakeFolderArgument(arguments);
    // --screenshots DIR: save the windows as pictures and end.
    QString screenshots;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--screenshots"));
        at >= 0 && at + 1 < arguments.size())
        screenshots = arguments.at(at + 1);

    const ProgramFolderChoice folder =
        ChooseProgramFolder(ProgramFolderInputsOfProcess(folderArgument));
    if (folder.folder.isEmpty()) {
        PrintError(folder.error);
        return 2;
    }
    QString lockError;
    auto [outcome, lock] = InstanceLock::acquire(RuntimeFolderOfProcess(), &lockError);
    if (outcome == InstanceLock::Outcome::HeldByAnother) {
        PrintError(QStringLiteral("another talvo-monitor is already running for this user"));
        return 1;
    }
    if (outcome == InstanceLock::Outcome::Failed) {
        PrintError(lockError);
        return 1;
    }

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
    StartupSplash splash(language.lookupText(6105));
    splash.advance(10);
    MonitorRuntime runtime(std::move(loaded.state), language, std::move(setup));
    splash.advance(100);
    splash.finish();
    QObject::connect(&runtime, &MonitorRuntime::finished, &app, &QApplication::quit);
    runtime.start();
    if (!screenshots.isEmpty()) TakeScreenshotsLater(runtime, screenshots);
    return QApplication::exec();
}
