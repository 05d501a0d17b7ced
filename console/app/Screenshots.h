#pragma once

#include <QString>

namespace talvo::transfer {
class ProgressModel;
}  // namespace talvo::transfer

namespace talvo::console {

class ConsoleSession;
class TfrmMain;
class TfrmProgress;

// Pictures for the documentation: the main window with the first customer
// open and two pages marked, the customer form of that customer, and the
// progress window in the middle of a zone read. Files main-window.png,
// customer-form.png and progress-window.png in `folder`.
void TakeScreenshots(TfrmMain& window, ConsoleSession& session, TfrmProgress& progressWindow,
                     transfer::ProgressModel& progress, const QString& folder);

}  // namespace talvo::console
