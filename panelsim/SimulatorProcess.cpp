#include "panelsim/SimulatorProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>

namespace talvo::panelsim {

SimulatorProcess::SimulatorProcess(QString program) : program_(std::move(program)) {
    if (program_.isEmpty()) program_ = DefaultProgram();
}

SimulatorProcess::~SimulatorProcess() { stop(); }

QString SimulatorProcess::DefaultProgram() {
    const QString folder = qEnvironmentVariableIsSet("TALVO_BIN_DIR")
                               ? qEnvironmentVariable("TALVO_BIN_DIR")
                               : QFileInfo(QStringLiteral("/proc/self/exe"))
                                     .canonicalFilePath()
                                     .section(QLatin1Char('/'), 0, -2);
    return QDir(folder).filePath(QStringLiteral("talvo-panelsim"));
}

bool SimulatorProcess::start(const QStringList& arguments, QString* error, int timeoutMs) {
    process_.setProgram(program_);
    process_.setArguments(arguments);
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    process_.start();
    auto fail = [&](const QString& why) {
        if (error) *error = why + QStringLiteral(" ") + errorOutput();
        stop();
        return false;
    };
    if (!process_.waitForStarted(timeoutMs))
        return fail(QStringLiteral("%1 did not start: %2").arg(program_, process_.errorString()));
    QDeadlineTimer deadline(timeoutMs);
    while (!process_.canReadLine()) {
        if (deadline.hasExpired() || process_.state() != QProcess::Running)
            return fail(QStringLiteral("%1 printed no device path").arg(program_));
        process_.waitForReadyRead(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)));
    }
    devicePath_ = QString::fromLocal8Bit(process_.readLine()).trimmed();
    return !devicePath_.isEmpty();
}

bool SimulatorProcess::stop(int timeoutMs) {
    if (process_.state() == QProcess::NotRunning)
        return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
    process_.terminate();  // SIGTERM: the simulator saves its state and exits
    if (!process_.waitForFinished(timeoutMs)) {
        process_.kill();
        process_.waitForFinished(timeoutMs);
        return false;
    }
    return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
}

QString SimulatorProcess::errorOutput() {
    return QString::fromLocal8Bit(process_.readAllStandardError());
}

}  // namespace talvo::panelsim
