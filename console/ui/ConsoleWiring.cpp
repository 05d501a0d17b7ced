#include "console/ui/ConsoleWiring.h"

#include "console/core/SettingsStore.h"

#include "common/i18n/ConsoleText.h"

#include <QApplication>
#include <QPushButton>

namespace talvo::console {

ConsoleWiring::ConsoleWiring(ConsoleState& state, Dialogs& dialogs, Clock& clock, link::TComm& port)
    : store(
          state.settings.DataPath, dialogs, [&state](int n) { return state.texts.lookupText(n); },
          state.modelNames, clock),
      session(state, store, dialogs, clock),
      progressWindow([&state] { return state.texts.lookupText(i18n::kStopText); }),
      progress(progressWindow, session.flags().AbortRequested, clock),
      transfer(session, port, clock, dialogs, &progress),
      dialogs_(dialogs) {
    progressWindow.attach(progress);
    QObject::connect(&progressWindow, &ProgressWindow::stopClicked,
                     [this] { progress.pressStop(); });
    port.portNumber = state.settings.LocalPort;
    port.settingsKeys = ConsoleSettingsKeys();
    transfer.setBusyCursor([](bool on) {
        on ? QApplication::setOverrideCursor(Qt::WaitCursor)
           : QApplication::restoreOverrideCursor();
    });
}

ConsoleWiring::~ConsoleWiring() = default;

MainWindow& ConsoleWiring::makeWindow(MainWindowServices services) {
    services.dialogs = &dialogs_;
    services.transfer = &transfer;
    services.reader = &transfer;
    services.progress = &progress;
    services.progressWindow = &progressWindow;
    services.stopWorks = [this] {
        return progressWindow.stopButton()->isVisible() && progressWindow.stopButton()->isEnabled();
    };
    window_ = std::make_unique<MainWindow>(session, std::move(services));
    transfer.setOnIdentified([this] { window_->refreshRootTitle(); });
    return *window_;
}

}  // namespace talvo::console
