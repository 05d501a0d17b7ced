// A full read and a full send of an 8/24-zone panel with both expansion
// boards and both extinguishing modules fitted, in real time against
// talvo-panelsim on a pseudo-terminal, each time set against the floor the
// protocol itself sets (PtyPanel.h).
#include "bench/transfer/PtyPanel.h"
#include "common/transfer/sections/TransferSections.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

using namespace talvo;

void RunTransfer(benchmark::State& state, transfer::TransferMode mode) {
    bench::PtyPanel panel;
    if (!panel.started) {
        state.SkipWithError(qPrintable(panel.error));
        return;
    }
    config::Tag_GlobalBuffer image = panel.fullConfiguration();

    double seconds = 0;
    double floor = 0;
    for (auto _ : state) {
        panel.beginMeasure();
        const auto start = std::chrono::steady_clock::now();
        const transfer::TransferOutcome outcome = transfer::TransferSections(
            mode, transfer::SectionSet::all(), panel.port, image, panel.params);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!outcome.allSucceeded) {
            state.SkipWithError("the transfer failed");
            break;
        }
        floor = panel.floorSeconds();
        state.SetIterationTime(seconds);
        state.counters["bytes"] = static_cast<double>(panel.line.counted);
        state.counters["bytes_all"] = static_cast<double>(panel.line.all);
    }
    state.counters["floor_s"] = floor;
    state.counters["ratio"] = seconds / floor;
    std::printf(
        "full %s of an 8/24 panel: %.2f s; protocol floor %.2f s; ratio %.3f (goal <= 1.10)\n",
        mode == transfer::TransferMode::Read ? "read" : "send", seconds, floor, seconds / floor);
}

void BM_FullRead8Zones(benchmark::State& state) {
    RunTransfer(state, transfer::TransferMode::Read);
}
void BM_FullSend8Zones(benchmark::State& state) {
    RunTransfer(state, transfer::TransferMode::Send);
}

BENCHMARK(BM_FullRead8Zones)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_FullSend8Zones)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
