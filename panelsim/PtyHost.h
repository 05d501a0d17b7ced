#pragma once

#include "panelsim/SimulatedPanel.h"

#include <QString>

#include <memory>

namespace talvo::panelsim {

// Serves a simulated panel on a new pseudo-terminal. Answers go out at the
// pace of the real line (11 bits per character at `baud`; 0 sends at once),
// starting only after the request itself would have crossed the line.
class PtyHost {
public:
    PtyHost(SimulatedPanel& panel, int baud);
    ~PtyHost();
    PtyHost(const PtyHost&) = delete;
    PtyHost& operator=(const PtyHost&) = delete;

    // Creates the pseudo-terminal; false with *error on failure.
    bool open(QString* error);
    [[nodiscard]] const QString& devicePath() const { return devicePath_; }
    // Runs until SIGTERM, SIGINT or SIGHUP. An unplug fault closes the
    // pseudo-terminal and the host then only waits for the signal.
    void run();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    SimulatedPanel& panel_;
    int baud_;
    QString devicePath_;
};

}  // namespace talvo::panelsim
