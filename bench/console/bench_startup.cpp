// The console's time from its start to the first paint of its main window,
// with 1,000 customers in the list. Each run starts the real program in an
// installation folder made the way talvo-migrator makes it; the goal is
// under one second.
#include "common/platform/Dialogs.h"
#include "common/platform/ResourceDir.h"
#include "tests/support/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kCustomers = 1000;

class SilentDialogs final : public talvo::Dialogs {
public:
    talvo::DialogAnswer showMessage(const QString& text, talvo::MessageKind, talvo::MessageButtons,
                                    int) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return talvo::DialogAnswer::Ok;
    }
};

bool CopyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    const QDir source(from);
    for (const QString& name : source.entryList(QDir::Files))
        if (!QFile::copy(source.filePath(name), QDir(to).filePath(name))) return false;
    for (const QString& name : source.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (!CopyFolder(source.filePath(name), QDir(to).filePath(name))) return false;
    return true;
}

// One installation for all runs: languages, a current database and the
// customers of this console's three models.
class Installation {
public:
    Installation() {
        const QString failure = talvo::test::MakeCurrentDataFolder(
            folder_.filePath(QStringLiteral("Data")), dialogs_, kCustomers);
        if (!failure.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(failure));
        ready_ = failure.isEmpty() && CopyFolder(talvo::ResourceDir() + QStringLiteral("/language"),
                                                 folder_.filePath(QStringLiteral("LANGUAGE")));
    }
    [[nodiscard]] bool ready() const { return ready_; }
    [[nodiscard]] QString path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    SilentDialogs dialogs_;
    bool ready_ = false;
};

void BM_StartToFirstPaint(benchmark::State& state) {
    static Installation installation;
    if (!installation.ready()) {
        state.SkipWithError("installation folder could not be prepared");
        return;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("DISPLAY")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("TALVO_CONFIG_HOME"),
               installation.path() + QStringLiteral("/config"));
    const QRegularExpression reported(QStringLiteral("first paint after (\\d+) ms"));
    double reportedTotal = 0;
    for (auto _ : state) {
        QProcess console;
        console.setProcessEnvironment(env);
        console.setWorkingDirectory(installation.path());
        QElapsedTimer wall;
        wall.start();
        console.start(QStringLiteral(TALVO_CONSOLE_PROGRAM), {QStringLiteral("--quit-when-shown")});
        if (!console.waitForFinished(30000) || console.exitCode() != 0) {
            std::fprintf(stderr, "%s\n", console.readAllStandardError().constData());
            state.SkipWithError("talvo-console did not start and end cleanly");
            return;
        }
        state.SetIterationTime(static_cast<double>(wall.nsecsElapsed()) / 1e9);
        const auto match = reported.match(QString::fromLocal8Bit(console.readAllStandardOutput()));
        reportedTotal += match.hasMatch() ? match.captured(1).toDouble() : 0;
    }
    // The console's own figure: from main() to the first paint, without the
    // process creation and exit the wall time includes.
    state.counters["first_paint_ms"] =
        benchmark::Counter(reportedTotal, benchmark::Counter::kAvgIterations);
    state.counters["customers"] = kCustomers;
}
BENCHMARK(BM_StartToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
