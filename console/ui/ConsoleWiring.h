#pragma once

#include "common/link/SerialPort.h"
#include "common/platform/Clock.h"
#include "common/platform/Dialogs.h"
#include "common/platform/ProgressModel.h"
#include "common/widgets/ProgressWindow.h"
#include "console/core/ConsoleStartup.h"
#include "console/ui/MainWindow.h"
#include "console/ui/logic/ConsoleSession.h"
#include "console/ui/logic/DatabaseCustomerStore.h"
#include "console/ui/logic/LinkConfigTransfer.h"

#include <memory>

namespace talvo::console {

// The main window and everything it works with, wired once: the customer
// database of the data folder, the session, the progress window and its
// rules, the panel link over `port`. The console's main and the window
// tests build it alike; they differ in clock, port and the services they
// add.
class ConsoleWiring {
public:
    ConsoleWiring(ConsoleState& state, Dialogs& dialogs, Clock& clock, link::TComm& port);
    ~ConsoleWiring();
    ConsoleWiring(const ConsoleWiring&) = delete;
    ConsoleWiring& operator=(const ConsoleWiring&) = delete;

    // Makes the main window; dialogs, transfer and progress are filled in,
    // the rest of `services` (pages, documents, chooser) is the caller's.
    MainWindow& makeWindow(MainWindowServices services = {});
    [[nodiscard]] MainWindow& window() const { return *window_; }

    DatabaseCustomerStore store;
    ConsoleSession session;
    ProgressWindow progressWindow;
    ProgressModel progress;
    LinkConfigTransfer transfer;

private:
    Dialogs& dialogs_;
    std::unique_ptr<MainWindow> window_;  // last: goes first
};

}  // namespace talvo::console
