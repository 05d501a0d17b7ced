// The monitor polling eight panels at 9600 baud, in real time: talvo-cli
// monitor against talvo-panelsim with eight RS-485 panels on
// pseudo-terminals, for 60 s. Measured: the CPU time of the polling process
// (goal: under 2 % of one core), and the time from an alarm raised on a
// panel at a random moment to its line on the monitor's output (goal: a
// median within one poll period of 400 ms plus 50 ms; the worst is
// printed too).
#include "panelsim/SimulatorProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <random>
#include <vector>

namespace {

using namespace talvo;

constexpr int kPanels = 8;
constexpr int kRunSeconds = 60;
constexpr double kCpuGoalPercent = 2.0;
constexpr double kLatencyGoalMs = 450.0;

// User and system CPU time of a process so far, in seconds.
double CpuSeconds(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    const QByteArray line = stat.readAll();
    // Fields after the command name, which is in parentheses: utime and
    // stime are the 12th and 13th of them.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13) return -1;
    const double ticks = static_cast<double>(fields[11].toLongLong() + fields[12].toLongLong());
    return ticks / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

class PolledLine {
public:
    bool start() {
        QString state;
        QString devices = QStringLiteral("[Communication]\n");
        for (int p = 1; p <= kPanels; ++p) {
            state += QStringLiteral("[Panel%1]\r\nName=Panel %1\r\nCom=%1\r\n").arg(p);
            devices +=
                QStringLiteral("Device%1=%2\n").arg(p).arg(path(QStringLiteral("P%1").arg(p)));
        }
        if (!write(QStringLiteral("mon/TalvoState.INI"), state.toUtf8()) ||
            !write(QStringLiteral("cfg/Software/Talvoi.ini"), devices.toUtf8()) ||
            !QDir().mkpath(path(QStringLiteral("run"))))
            return false;
        QFile::setPermissions(path(QStringLiteral("run")), QFileDevice::ReadOwner |
                                                               QFileDevice::WriteOwner |
                                                               QFileDevice::ExeOwner);
        QString error;
        if (!panels_.start(
                {QStringLiteral("--line"), QStringLiteral("rs485"), QStringLiteral("--panels"),
                 QString::number(kPanels), QStringLiteral("--link"), path(QStringLiteral("P")),
                 QStringLiteral("--control"), path(QStringLiteral("control"))},
                &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return false;
        }
        QDeadlineTimer linked(5000);
        while (!QFileInfo::exists(path(QStringLiteral("P%1").arg(kPanels))) && !linked.hasExpired())
            QThread::msleep(20);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TALVO_CONFIG_HOME"), path(QStringLiteral("cfg")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("run")));
        monitor_.setProcessEnvironment(environment);
        const QString cli =
            QFileInfo(panelsim::SimulatorProcess::DefaultProgram()).dir().filePath("talvo-cli");
        monitor_.start(cli, {QStringLiteral("monitor"), QStringLiteral("--folder"),
                             path(QStringLiteral("mon"))});
        if (!monitor_.waitForStarted(10000)) return false;
        // Every panel answers before the measurement starts.
        int answering = 0;
        while (answering < kPanels) {
            const auto line = nextLine(10000);
            if (!line) return false;
            if (line->value(QStringLiteral("state")).toString() == QLatin1String("answering"))
                ++answering;
        }
        return true;
    }

    ~PolledLine() {
        if (monitor_.state() != QProcess::NotRunning) {
            ::kill(static_cast<pid_t>(monitor_.processId()), SIGTERM);
            if (!monitor_.waitForFinished(5000)) monitor_.kill();
        }
    }

    [[nodiscard]] qint64 monitorPid() const { return monitor_.processId(); }

    bool raise(const QString& command) {
        QFile fifo(path(QStringLiteral("control")));
        if (!fifo.open(QIODevice::WriteOnly)) return false;
        return fifo.write(command.toUtf8() + '\n') > 0;
    }

    // The next line of the monitor's output within `timeoutMs`.
    std::optional<QJsonObject> nextLine(int timeoutMs) {
        QDeadlineTimer deadline(timeoutMs);
        while (!monitor_.canReadLine()) {
            if (deadline.hasExpired() || monitor_.state() == QProcess::NotRunning) return {};
            monitor_.waitForReadyRead(
                static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)));
        }
        return QJsonDocument::fromJson(monitor_.readLine()).object();
    }

private:
    QString path(const QString& relative) const { return folder_.filePath(relative); }
    bool write(const QString& relative, const QByteArray& bytes) const {
        QFileInfo info(path(relative));
        QFile file(info.filePath());
        return QDir().mkpath(info.path()) && file.open(QIODevice::WriteOnly) &&
               file.write(bytes) == bytes.size();
    }

    QTemporaryDir folder_;
    panelsim::SimulatorProcess panels_;
    QProcess monitor_;
};

void BM_PollEightPanels(benchmark::State& state) {
    for (auto _ : state) {
        PolledLine line;
        if (!line.start()) {
            state.SkipWithError("the panels or the monitor did not start");
            return;
        }
        std::mt19937 random(12);
        std::uniform_int_distribution<int> pause(300, 1500);
        std::uniform_int_distribution<int> panel(1, kPanels);
        std::vector<double> latencies;
        int missed = 0;

        const double cpuBefore = CpuSeconds(line.monitorPid());
        QElapsedTimer run;
        run.start();
        for (int round = 0; run.elapsed() < kRunSeconds * 1000; ++round) {
            QThread::msleep(static_cast<unsigned long>(pause(random)));
            const int p = panel(random);
            const int zone = round % 24 + 1;
            QElapsedTimer latency;
            latency.start();
            if (!line.raise(QStringLiteral("p%1:alarm %2").arg(p).arg(zone))) break;
            bool seen = false;
            while (const auto output = line.nextLine(3000)) {
                if (output->value(QStringLiteral("type")).toString() == QLatin1String("event") &&
                    output->value(QStringLiteral("panel")).toInt() == p &&
                    output->value(QStringLiteral("code")).toInt() == zone - 1) {
                    latencies.push_back(static_cast<double>(latency.nsecsElapsed()) / 1e6);
                    seen = true;
                    break;
                }
            }
            if (!seen) ++missed;
            line.raise(QStringLiteral("p%1:clear alarm %2").arg(p).arg(zone));
        }
        const double seconds = static_cast<double>(run.elapsed()) / 1000.0;
        const double cpuPercent = (CpuSeconds(line.monitorPid()) - cpuBefore) / seconds * 100.0;

        if (latencies.empty() || missed > 0) {
            state.SkipWithError("an alarm never reached the monitor's output");
            return;
        }
        std::sort(latencies.begin(), latencies.end());
        const double median = latencies[latencies.size() / 2];
        const double worst = latencies.back();
        std::printf("polling %d panels for %.0f s: CPU %.2f %% of one core (goal under %.0f %%)\n",
                    kPanels, seconds, cpuPercent, kCpuGoalPercent);
        std::printf(
            "alarm to alert line over %zu alarms: median %.0f ms (goal %.0f ms), worst %.0f ms\n",
            latencies.size(), median, kLatencyGoalMs, worst);
        state.counters["cpu_percent"] = cpuPercent;
        state.counters["cpu_goal_percent"] = kCpuGoalPercent;
        state.counters["alarms"] = static_cast<double>(latencies.size());
        state.counters["latency_median_ms"] = median;
        state.counters["latency_worst_ms"] = worst;
        state.counters["latency_goal_ms"] = kLatencyGoalMs;
    }
}
BENCHMARK(BM_PollEightPanels)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
