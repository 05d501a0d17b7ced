// A full read of an 8/24-zone panel (both boards, both modules) through a
// real serial device server: ser2net on localhost in front of the
// pseudo-terminal of talvo-panelsim, reached as rfc2217://, set against the
// same read straight over the pseudo-terminal (goal <= 1.03 x); and the same
// read with 50 ms added each way by a relay, set against the protocol's floor
// (goal <= 1.5 x).
#include "bench/transfer/ProtocolFloor.h"
#include "bench/transfer/PtyPanel.h"
#include "common/link/OpenCommDevice.h"
#include "common/transfer/sections/TransferSections.h"
#include "tests/support/link/DeviceServer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

using namespace talvo;

enum class Route { PseudoTerminal, Rfc2217, Rfc2217Slow };

constexpr auto kSlowNetworkDelay = std::chrono::milliseconds(50);

// The pseudo-terminal read's time, for the ratio of the network reads.
std::optional<double> ptySeconds;

double FullRead(bench::PtyPanel& panel, bool* ok) {
    config::Tag_GlobalBuffer image = panel.fullConfiguration();
    panel.beginMeasure();
    const auto start = std::chrono::steady_clock::now();
    *ok = transfer::TransferSections(transfer::TransferMode::Read, transfer::SectionSet::all(),
                                     panel.port, image, panel.params)
              .allSucceeded;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Measure(benchmark::State& state, Route route) {
    bench::PtyPanel panel;
    if (!panel.started) {
        state.SkipWithError(qPrintable(panel.error));
        return;
    }
    std::unique_ptr<test::Ser2Net> server;
    std::unique_ptr<test::LatencyRelay> relay;
    if (route != Route::PseudoTerminal) {
        if (!test::Ser2Net::Installed()) {
            state.SkipWithError("ser2net is not installed (./run installs it)");
            return;
        }
        server = std::make_unique<test::Ser2Net>(panel.simulator.devicePath());
        QString error;
        if (!server->start(&error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        QString address = server->rfc2217Url();
        if (route == Route::Rfc2217Slow) {
            relay = std::make_unique<test::LatencyRelay>(server->rfc2217Port(), kSlowNetworkDelay);
            address = QStringLiteral("rfc2217://127.0.0.1:%1").arg(relay->port());
        }
        panel.port.opener = [&panel, address](
                                link::TComm& p,
                                QString* reason) -> std::unique_ptr<link::CommDevice> {
            auto device = link::OpenNamedCommDevice(address, p, reason);
            if (!device) return nullptr;
            return std::make_unique<bench::ByteCountingDevice>(std::move(device), panel.line,
                                                               panel.clock);
        };
    }
    double seconds = 0;
    for (auto _ : state) {
        bool ok = false;
        seconds = FullRead(panel, &ok);
        if (!ok) {
            state.SkipWithError("the read failed");
            return;
        }
        state.SetIterationTime(seconds);
    }
    const double floor = bench::FullReadFloor(panel.fullConfiguration(), panel.params.PauseLocal,
                                              panel.params.TipoCentrale, panel.params.Rel_firmware);
    state.counters["floor_s"] = floor;
    state.counters["ratio_to_floor"] = seconds / floor;
    switch (route) {
        case Route::PseudoTerminal:
            ptySeconds = seconds;
            std::printf("full read over the pseudo-terminal: %.2f s; floor %.2f s; ratio %.3f\n",
                        seconds, floor, seconds / floor);
            break;
        case Route::Rfc2217:
            if (ptySeconds) {
                state.counters["ratio_to_pty"] = seconds / *ptySeconds;
                std::printf(
                    "full read over RFC 2217 on localhost: %.2f s; over the pseudo-terminal "
                    "%.2f s; ratio %.3f (goal <= 1.03)\n",
                    seconds, *ptySeconds, seconds / *ptySeconds);
            }
            break;
        case Route::Rfc2217Slow:
            std::printf(
                "full read over RFC 2217 with %lld ms each way: %.2f s; floor of the protocol's "
                "exchanges %.2f s; ratio %.3f (goal <= 1.5)\n",
                static_cast<long long>(kSlowNetworkDelay.count()), seconds, floor, seconds / floor);
            break;
    }
}

void BM_FullReadPseudoTerminal(benchmark::State& state) { Measure(state, Route::PseudoTerminal); }
void BM_FullReadRfc2217Localhost(benchmark::State& state) { Measure(state, Route::Rfc2217); }
void BM_FullReadRfc2217With50MsEachWay(benchmark::State& state) {
    Measure(state, Route::Rfc2217Slow);
}

// The pseudo-terminal first: the localhost read is set against it.
BENCHMARK(BM_FullReadPseudoTerminal)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_FullReadRfc2217Localhost)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_FullReadRfc2217With50MsEachWay)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
