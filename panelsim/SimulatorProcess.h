#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace talvo::panelsim {

// Runs talvo-panelsim as a child process for tests, benchmarks and the demo:
// starts it, learns its device path from the first line of its output and
// ends it (SIGTERM, so --save is honoured; killed if it lingers).
class SimulatorProcess {
public:
    // `program` empty: DefaultProgram().
    explicit SimulatorProcess(QString program = {});
    ~SimulatorProcess();
    SimulatorProcess(const SimulatorProcess&) = delete;
    SimulatorProcess& operator=(const SimulatorProcess&) = delete;

    // $TALVO_BIN_DIR/talvo-panelsim, else the one beside the running program.
    [[nodiscard]] static QString DefaultProgram();

    // False with *error when the program does not start or prints no path
    // within `timeoutMs`.
    bool start(const QStringList& arguments, QString* error, int timeoutMs = 10000);
    [[nodiscard]] const QString& devicePath() const { return devicePath_; }
    // Ends the simulator; true when it exited normally with status 0.
    bool stop(int timeoutMs = 5000);
    [[nodiscard]] QString errorOutput();

private:
    QString program_;
    QProcess process_;
    QString devicePath_;
};

}  // namespace talvo::panelsim
