#pragma once

#include "cli/CliArguments.h"
#include "cli/CliMonitor.h"
#include "common/link/SerialPort.h"
#include "common/link/SerialPortList.h"
#include "common/platform/Clock.h"
#include "common/platform/Dialogs.h"
#include "common/platform/ProgressSink.h"

#include <QString>

#include <cstdio>
#include <functional>

namespace talvo::cli {

inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitDiffers = 3;  // diff: the panel holds another configuration

// What a run needs from outside: the program supplies the terminal, the
// system clock and the device path; tests a simulated line and virtual time.
struct CliEnvironment {
    std::function<QString(int)> text;
    Dialogs* dialogs = nullptr;
    ProgressSink* progressView = nullptr;  // the progress window's drawing
    Clock* clock = nullptr;
    // Empty: the device path of the request (`monitor`: the device of each
    // COMn).
    link::CommDeviceOpener opener;
    SettingsKeys settingsKeys;        // where the frame log is switched on
    link::SerialPortRoots portRoots;  // where `ports` looks
    std::FILE* out = stdout;          // zone readings, the port list
    std::FILE* err = stderr;          // failures no message box has told of
    MonitorEnvironment monitor;       // what `monitor` takes from the process
};

// Carries out one request; returns the exit code (0 only when the whole
// operation succeeded).
int RunCli(const CliRequest& request, CliEnvironment& environment);

}  // namespace talvo::cli
