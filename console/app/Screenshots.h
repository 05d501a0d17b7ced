#pragma once

#include "common/platform/Dialogs.h"

#include <QString>

namespace talvo {
class ProgressModel;
class ProgressWindow;
}  // namespace talvo

namespace talvo::console {

class ConsoleSession;
class MainWindow;

// Pictures for the documentation: the main window with the first customer
// open and two pages marked, the customer form of that customer, and the
// progress window in the middle of a zone read, and the port dialog with
// the computer's ports, and the comparison with the panel. Files
// main-window.png, zone-editor.png, customer-form.png, progress-window.png,
// serial-port-dialog.png and compare-window.png in `folder`.
void TakeScreenshots(MainWindow& window, ConsoleSession& session, Dialogs& dialogs,
                     ProgressWindow& progressWindow, ProgressModel& progress,
                     const QString& folder);

}  // namespace talvo::console
