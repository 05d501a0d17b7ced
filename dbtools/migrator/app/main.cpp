// talvo-migrator [--import-paradox] [base folder | --folder DIR]: brings an
// installation's database to the current structure and marks it current.
// Without a folder: the working folder when it holds a data folder, else the
// user's data home ($XDG_DATA_HOME/talvo, as the console). With
// --import-paradox it first imports the earlier programs' Paradox tables
// without asking and prints the import report. Ends with status 0 when the
// database is current or the user chose to stop, 1 when anything failed.
#include "dbtools/migrator/Updater.h"
#include "dbtools/migrator/UpdaterWindow.h"

#include "common/platform/Clock.h"
#include "common/platform/NativePath.h"
#include "common/platform/ProgramHome.h"
#include "common/platform/ProgramVersion.h"
#include "common/platform/ProgressModel.h"
#include "common/platform/ResourceDir.h"
#include "common/widgets/MessageBoxDialogs.h"
#include "common/widgets/ProgressWindow.h"

#include <QApplication>
#include <QDir>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (talvo::AsksForVersion(argc, argv)) {
        talvo::PrintVersion("talvo-migrator");
        return 0;
    }
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    const std::optional<QString> folderArgument = talvo::TakeFolderArgument(arguments);
    if (folderArgument) {
        arguments.append(*folderArgument);
    } else if (std::ranges::all_of(arguments,
                                   [](const QString& a) { return a.startsWith(u"--"); })) {
        const talvo::ProgramHomeChoice home =
            talvo::ChooseProgramHome(talvo::InstallationInputsOfProcess(std::nullopt));
        if (!home.error.isEmpty() || (home.userDefault && !QDir().mkpath(home.folder))) {
            std::fprintf(stderr, "talvo-migrator: %s\n",
                         qPrintable(home.error.isEmpty()
                                        ? QStringLiteral("cannot create %1").arg(home.folder)
                                        : home.error));
            return 1;
        }
        arguments.append(home.folder);
    }

    talvo::migrator::UpdaterWindow window;
    talvo::MessageBoxDialogs dialogs(&window);
    // The suite's progress window follows the structure update table by
    // table beside the window's own labels; the update cannot stop half-way.
    talvo::SystemClock clock;
    bool abortRequested = false;
    const talvo::migrator::Updater* updaterOfTexts = nullptr;
    talvo::ProgressWindow progressWindow([&updaterOfTexts] {
        return updaterOfTexts == nullptr
                   ? QString()
                   : updaterOfTexts->texts().text(talvo::migrator::UpdaterText::Cancel);
    });
    talvo::ProgressModel progress(progressWindow, abortRequested, clock);
    progressWindow.attach(progress);
    progress.setStopEnabled(false);
    // For the tests that kill the program in the middle of an import: after
    // that many tables it says so on standard error and waits to be killed.
    std::function<void(int)> holdAfterTables;
    if (const int hold = qEnvironmentVariableIntValue("TALVO_MIGRATOR_HOLD_AFTER_TABLES"); hold > 0)
        holdAfterTables = [hold](int tablesDone) {
            if (tablesDone != hold) return;
            std::fprintf(stderr, "talvo-migrator: held after %d tables\n", tablesDone);
            std::fflush(stderr);
            for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
        };
    talvo::migrator::Updater updater({arguments, talvo::CurrentFolder(), talvo::ResourceDir(),
                                      dialogs, window, nullptr, &progress, holdAfterTables});
    updaterOfTexts = &updater;
    if (!updater.checkFolder()) return 1;
    if (updater.databaseIsCurrent()) {
        if (updater.importRequested()) updater.reportNothingToImport();
        return 0;
    }
    if (!window.start(updater)) return updater.failed() ? 1 : 0;
    const int status = QApplication::exec();
    if (updater.importRequested())
        for (const QString& line : updater.importReport())
            std::printf("%s\n", line.toLocal8Bit().constData());
    return updater.failed() ? 1 : status;
}
