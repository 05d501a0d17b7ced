// The monitor's alert path and its display cost, in process on fake RS-485
// panels in virtual time, so that only the monitor's own work is measured.
//  - BM_AlarmToPopup: from the status reply that carries a new alarm to the
//    popup shown (the polling ticks that read and judge the reply, the
//    popup built and shown, the alert mails handed to the worker). Goal:
//    under 5 ms, far inside one 100 ms polling tick.
//  - BM_AlarmLatency/<situation>/<tick ms>: from the simulated panel's
//    status change (raised at a random moment) to the session's newEvents,
//    while the port is idle, in the first archiving pass over a full ring,
//    in a later background pass, in a foreground read of 50 records and in
//    back-to-back key commands; the engine's polling engine over the
//    simulator's own RS-485 line in virtual time, its line as slow as
//    9600 baud. Goal: median <= 600 ms, worst <= 1200 ms in each. Run with
//    the tick of 100 ms the monitor uses and with 200 ms for comparison.
//  - BM_CpuPerSecond/tray and /mimic: the processor time one second of
//    monitoring costs (ten polling ticks, and with the mimic shown four
//    display ticks), as a share of one core. Goal: under 2 % in the tray,
//    under 5 % with the mimic shown.
#include "common/monitor/MonitorLanguage.h"
#include "monitor/ui/AlertPopup.h"
#include "monitor/ui/AlertSound.h"
#include "monitor/ui/MimicWindow.h"
#include "monitor/ui/MonitorRuntime.h"
#include "monitor/ui/SettingsDialog.h"
#include "monitor/ui/logic/MailNotifier.h"
#include "tests/common/monitor/poll/AlarmSituations.h"
#include "tests/common/monitor/poll/FakeRs485Panel.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolders.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <memory>
#include <random>

namespace {

using namespace talvo;
using namespace std::chrono_literals;
using talvo::Clock;

// Mails are counted, never sent: the benchmark measures the hand-over.
class CountingTransport final : public monitor::MailTransport {
public:
    monitor::SendResult send(const monitor::MailServer&, const QString&, const QString&,
                             const QString&, const QByteArray&) override {
        return {monitor::SendOutcome::Sent, 250, {}};
    }
};

class Monitor {
public:
    explicit Monitor(bool mimicShown) {
        static_cast<void>(monitor::LoadMonitorLanguage(
            language_, folder_.path(), QStringLiteral("English"), test::ResourcesFolder()));
        monitor::MonitorState state;
        for (int p = 0; p < 4; ++p) {
            state.panels[static_cast<std::size_t>(p)].Com = p + 1;
            state.panels[static_cast<std::size_t>(p)].Name = QStringLiteral("Panel %1").arg(p + 1);
        }
        state.procedures = {QStringLiteral("+++++0001+++++"), QStringLiteral("Call the brigade"),
                            QStringLiteral("-----0001-----")};
        state.flags.AutoStart = mimicShown ? 0 : 1;
        state.flags.SendMail = 1;
        state.flags.SMTP = QStringLiteral("127.0.0.1");
        state.flags.Source = QStringLiteral("monitor@site.example");
        state.flags.Destination[0] = QStringLiteral("guard@site.example");
        state.mailFlags.set(0, 0, 0, true);
        monitor::MonitorRuntimeSetup setup;
        setup.programFolder = folder_.path();
        setup.clock = &clock_;
        setup.opener = [this](link::TComm& port, QString*) {
            auto& panel = panels_[port.portNumber];
            if (!panel) panel = std::make_unique<test::FakeRs485Panel>(clock_);
            return panel->open(&port.openFailure);
        };
        setup.dialogs = &dialogs_;
        setup.sound = &sound_;
        setup.mailTransport = std::make_shared<CountingTransport>();
        setup.useTray = false;
        runtime_ = std::make_unique<monitor::MonitorRuntime>(std::move(state), language_,
                                                             std::move(setup));
        runtime_->start();
        if (!mimicShown) runtime_->mimic().showMinimized();
        ticks(20);
    }

    void ticks(int count) {
        for (int i = 0; i < count; ++i) {
            runtime_->pollTick();
            clock_.advance(monitor::kPollTick);
        }
    }

    test::FakeRs485Panel& panel(int com) { return *panels_[com]; }
    monitor::MonitorRuntime& runtime() { return *runtime_; }

private:
    VirtualClock clock_;
    test::TestFolder folder_;
    i18n::LanguageTable language_;
    test::ScriptedDialogs dialogs_;
    monitor::SilentAlertSound sound_;
    std::map<int, std::unique_ptr<test::FakeRs485Panel>> panels_;
    std::unique_ptr<monitor::MonitorRuntime> runtime_;
};

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_AlarmToPopup(benchmark::State& state) {
    Monitor monitor(false);
    int popups = 0;
    for (auto _ : state) {
        state.PauseTiming();
        monitor.runtime().popup().close();
        monitor.panel(1).status[20] &= static_cast<std::uint8_t>(~monitor::status_byte::kAlarmBit);
        monitor.panel(1).status[1] = monitor.panel(1).status[23] = 0;
        monitor.ticks(10);
        monitor.panel(1).status[20] |= monitor::status_byte::kAlarmBit;
        monitor.panel(1).status[1] = monitor.panel(1).status[23] = 0x01;
        state.ResumeTiming();
        // Ticks until the poll of panel 1 brings the reply in and the popup
        // is up; the other panels' polls between count as part of the path.
        for (int i = 0; i < 40 && !monitor.runtime().popup().isVisible(); ++i) monitor.ticks(1);
        popups += monitor.runtime().popup().isVisible() ? 1 : 0;
    }
    if (popups != static_cast<int>(state.iterations())) state.SkipWithError("no popup");
    state.counters["mails"] = monitor.runtime().mail().dispatcher().posted();
}
BENCHMARK(BM_AlarmToPopup)->Unit(benchmark::kMillisecond);

void BM_CpuPerSecond(benchmark::State& state) {
    const bool mimicShown = state.range(0) != 0;
    Monitor monitor(mimicShown);
    if (mimicShown) monitor.runtime().showMimic(0);
    double cpu = 0;
    int seconds = 0;
    for (auto _ : state) {
        const double before = ProcessCpuSeconds();
        const int ticks = static_cast<int>(std::chrono::seconds(1) / monitor::kPollTick);
        for (int tick = 0; tick < ticks; ++tick) {
            monitor.ticks(1);
            if (mimicShown && tick % (ticks / 4) == 0) monitor.runtime().mimic().displayTick();
        }
        QCoreApplication::processEvents();
        cpu += ProcessCpuSeconds() - before;
        ++seconds;
    }
    state.SetLabel(mimicShown ? "mimic shown" : "tray");
    state.counters["cpu_percent_of_one_core"] = 100.0 * cpu / seconds;
}
BENCHMARK(BM_CpuPerSecond)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One alarm raised at a random moment of the situation; its latency to
// newEvents, or none when the situation could not be brought about.
std::optional<Clock::Duration> OneAlarm(const test::Situation& situation, Clock::Duration tick,
                                        std::mt19937& random) {
    test::LinePollFixture f(tick);
    f.monitor(0, 1, situation.ringEvents);
    if (!situation.enter(f)) return std::nullopt;
    // Somewhere in the next two seconds of the sequence, at any moment of a tick.
    const int ticks = std::uniform_int_distribution<int>(0, 20)(random);
    for (int i = 0; i < ticks; ++i) {
        if (situation.keepGoing) situation.keepGoing(f);
        f.ticks(1);
    }
    if (!situation.during(f.poller->slot(0))) return std::nullopt;
    f.poller->tick();
    ++f.ticked;
    const auto into = Clock::Duration(
        std::uniform_int_distribution<long>(1, static_cast<long>(tick.count()) - 1)(random));
    f.clock.advance(into);
    f.alerts.clear();
    if (!f.set(1, panelsim::Condition::Alarm, 5)) return std::nullopt;
    const Clock::TimePoint raised = f.clock.now();
    f.clock.advance(tick - into);
    const int limit = f.ticksUntil(
        [&] {
            if (situation.keepGoing) situation.keepGoing(f);
            return !f.alerts.empty();
        },
        200);
    if (limit < 0) return std::nullopt;
    return std::chrono::duration_cast<Clock::Duration>(f.alerts.front().at - raised);
}

void BM_AlarmLatency(benchmark::State& state) {
    const test::Situation& situation =
        test::Situations().at(static_cast<std::size_t>(state.range(0)));
    const Clock::Duration tick(state.range(1));
    std::mt19937 random(7);
    std::vector<Clock::Duration> latencies;
    for (auto _ : state) {
        const auto latency = OneAlarm(situation, tick, random);
        if (!latency) {
            state.SkipWithError("the situation was not reached or no event came");
            return;
        }
        latencies.push_back(*latency);
    }
    std::sort(latencies.begin(), latencies.end());
    const double median = static_cast<double>(latencies[latencies.size() / 2].count());
    const double worst = static_cast<double>(latencies.back().count());
    state.SetLabel(std::string(situation.name) +
                   (median <= static_cast<double>(test::kMedianGoal.count()) &&
                            worst <= static_cast<double>(test::kWorstGoal.count())
                        ? " (goal met)"
                        : " (GOAL MISSED)"));
    state.counters["median_ms"] = median;
    state.counters["worst_ms"] = worst;
    state.counters["alarms"] = static_cast<double>(latencies.size());
}
BENCHMARK(BM_AlarmLatency)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {100, 200}})
    ->ArgNames({"situation", "tick_ms"})
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
