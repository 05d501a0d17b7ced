#pragma once

#include <QString>

namespace talvo {

class ConsoleSession;
class ProgressModel;
class TfrmMain;
class TfrmProgress;

// Pictures for the documentation: the main window with the first customer
// open and two pages marked, the customer form of that customer, and the
// progress window in the middle of a zone read. Files main-window.png,
// customer-form.png and progress-window.png in `folder`.
void TakeScreenshots(TfrmMain& window, ConsoleSession& session, TfrmProgress& progressWindow,
                     ProgressModel& progress, const QString& folder);

}  // namespace talvo
