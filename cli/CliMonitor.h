#pragma once

#include "cli/CliArguments.h"
#include "common/monitor/ProgramFolder.h"

#include <QString>

#include <functional>
#include <optional>

namespace talvo::cli {

struct CliEnvironment;

// What `talvo-cli monitor` takes from the process; tests give their own.
struct MonitorEnvironment {
    // The program folder's inputs for a --folder argument; empty: this
    // process's (executable, environment).
    std::function<monitor::ProgramFolderInputs(const std::optional<QString>&)> folderInputs;
    QString runtimeFolder;   // where the single-instance lock goes; empty: this process's
    QString resourceFolder;  // the installed language files' parent; empty: ResourceDir()
    // Polled before each tick: SIGINT or SIGTERM arrived.
    std::function<bool()> stopRequested;
};

// The monitor engine without windows: the program folder's state, one
// poll every 200 ms on the environment's clock, background archiving as the
// state asks, a JSON line on `out` per link change, new event and archived
// record; ends after --for seconds or when asked to stop, saving the state.
// 1 when the folder, the lock, the language or the save fails, or when an
// event could not be written to the archive.
int RunMonitor(const CliRequest& request, CliEnvironment& environment);

}  // namespace talvo::cli
