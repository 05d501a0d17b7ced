#pragma once

#include "common/platform/Dialogs.h"
#include "console/core/ConsoleStartup.h"

#include <QElapsedTimer>
#include <QString>

namespace talvo::console {

// Helper modes for tests, the start-up benchmark and the documentation;
// a user starts the console without any.
struct ConsoleRunOptions {
    // End as soon as the main window has painted, printing the time taken.
    bool quitWhenShown = false;
    // Save pictures of the main window, the customer form and the progress
    // window in this folder, then end.
    QString screenshotFolder;

    // Parses the arguments; false (and *error) on an unknown one.
    static bool parse(const QStringList& arguments, ConsoleRunOptions& options, QString* error);
};

// The second start-up stage after the marker check: the main window with
// the customer database, the progress window and the panel link, until the
// user closes it. The panel type and firmware are handed back in `state`
// for the shutdown save.
int RunConsoleWindow(ConsoleState& state, Dialogs& dialogs, const ConsoleRunOptions& options,
                     const QElapsedTimer& sinceStart);

}  // namespace talvo::console
