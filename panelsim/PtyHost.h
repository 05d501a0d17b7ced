#pragma once

#include "common/platform/Clock.h"
#include "panelsim/SimulatedPanel.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace talvo::panelsim {

// Serves simulated panels, each on a pseudo-terminal of its own. Answers go
// out at the pace of the real line (11 bits per character at `baud`; 0 sends
// at once), starting only after the request itself would have crossed the
// line.
class PtyHost {
public:
    PtyHost(SimulatedPanel& panel, int baud);
    PtyHost(std::vector<SimulatedPanel*> panels, int baud);
    ~PtyHost();
    PtyHost(const PtyHost&) = delete;
    PtyHost& operator=(const PtyHost&) = delete;

    // Creates the pseudo-terminals; false with *error on failure.
    bool open(QString* error);
    [[nodiscard]] int lineCount() const;
    [[nodiscard]] const QString& devicePath(int line = 0) const;
    // A symbolic link at `linkPath` already points at the line; it is moved
    // to the new device when the line comes back after an unplug.
    void followWithLink(int line, const QString& linkPath);
    // Every line of text read from `fd` goes to `handler`; the end of its
    // input only stops the watching.
    void watchLines(int fd, std::function<void(const QString&)> handler);
    // Called on every pass of the loop; returns when it wants the next call.
    using Ticker = std::function<std::optional<Clock::TimePoint>(Clock::TimePoint now)>;
    void setTicker(Ticker ticker);
    // Runs until SIGTERM, SIGINT or SIGHUP. An unplug fault closes a line's
    // pseudo-terminal; it comes back as a new one after the fault's time, or
    // stays away until the end.
    void run();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace talvo::panelsim
