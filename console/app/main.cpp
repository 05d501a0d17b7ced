// talvo-console: start-up of the console, its main window, and the shutdown
// save.

#include "common/helpers/MessageBox.h"
#include "common/i18n/ConsoleText.h"
#include "common/i18n/LanguageLoading.h"
#include "common/platform/NativePath.h"
#include "common/platform/ProgramHome.h"
#include "common/platform/ProgramVersion.h"
#include "console/app/ConsoleRun.h"
#include "console/app/EchoingDialogs.h"
#include "console/app/NewInstallation.h"
#include "console/core/ConsoleHome.h"
#include "console/core/ConsoleStartup.h"
#include "console/core/SettingsStore.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>

#include <cstdio>

namespace {

void Print(const QString& text) {
    if (text.isEmpty()) return;
    std::printf("%s\n", text.toLocal8Bit().constData());
}

void ReportStartupState(const talvo::console::ConsoleState& state) {
    const talvo::console::ConsoleSettings& s = state.settings;
    Print(state.texts.lookupText(talvo::i18n::kStartupReportText)
              .arg(s.Language, QString::number(s.LocalPort), talvo::NativePath(s.DataPath),
                   state.currentModelName(), s.Rel_firmware));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (talvo::AsksForVersion(argc, argv)) {
        talvo::PrintVersion("talvo-console");
        return 0;
    }
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("talvo-console"));
    QApplication::setApplicationDisplayName(QString::fromLatin1(talvo::console::kApplicationTitle));
    talvo::console::EchoingDialogs dialogs;
    QStringList arguments = QApplication::arguments();
    const std::optional<QString> folderArgument = talvo::TakeFolderArgument(arguments);
    talvo::console::ConsoleRunOptions options;
    QString argumentError;
    if (!talvo::console::ConsoleRunOptions::parse(arguments, options, &argumentError)) {
        std::fprintf(stderr, "%s\n", argumentError.toLocal8Bit().constData());
        return 2;
    }

    const talvo::ProgramHomeChoice home =
        talvo::ChooseProgramHome(talvo::InstallationInputsOfProcess(folderArgument));
    if (!home.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", home.error.toLocal8Bit().constData());
        return 2;
    }
    if (talvo::console::InstallationMissing(home.folder) &&
        !talvo::console::OfferNewInstallation(home.folder, dialogs))
        return 1;
    // Relative paths in the settings (the data folder) are read from the
    // installation, as when the console is started from its folder.
    if (!QDir::setCurrent(home.folder)) {
        std::fprintf(stderr, "cannot enter %s\n", qPrintable(talvo::NativePath(home.folder)));
        return 1;
    }
    const QString here = home.folder;
    talvo::console::ConsoleState state;
    talvo::console::LoadConsoleState(
        state, {here, talvo::i18n::SystemLanguageName(), QDate::currentDate(), &dialogs});

    // A data folder the updater has not brought up to date must not be
    // touched: no window, no table.
    if (!talvo::console::DataStructureCurrent(here)) {
        talvo::ShowMessageBox(dialogs, QString::fromLatin1(talvo::console::kObsoleteDataMessage),
                              talvo::MessageKind::Information);
        return 1;
    }

    ReportStartupState(state);
    const int result = talvo::console::RunConsoleWindow(state, dialogs, options, sinceStart);

    QString error;
    if (!talvo::console::SaveShutdownSettings(state.settings, &error)) {
        talvo::ShowMessageBox(dialogs, error, talvo::MessageKind::Error);
        return 1;
    }
    return result;
}
