// Reads 6,000 bytes (the event ring of a 1.3 panel) from talvo-panelsim on
// the 8/24-zone model in real time, and compares the time with the floor the
// protocol sets: the bytes on a 9600 baud 8E1 line plus the pauses it
// mandates (PauseLocal after every read block).
#include "common/link/PosixCommDevice.h"
#include "common/link/Protocol.h"
#include "panelsim/SimulatorProcess.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using namespace talvo;

constexpr int kBytes = 6000;
constexpr int kBlock = 16;
constexpr int kPauseLocalMs = 50;
constexpr double kCharacterSeconds = 11.0 / 9600.0;  // start, 8 data, parity, stop

double FloorSeconds() {
    const int blocks = (kBytes + kBlock - 1) / kBlock;
    // Per block: header out, echo back, data, checksum.
    const int lineBytes = blocks * (6 + 6 + 1) + kBytes;
    return lineBytes * kCharacterSeconds + blocks * kPauseLocalMs / 1000.0;
}

void BM_ReadEventRing8Zones(benchmark::State& state) {
    panelsim::SimulatorProcess simulator;
    QString error;
    if (!simulator.start({QStringLiteral("--model"), QStringLiteral("8"),
                          QStringLiteral("--release"), QStringLiteral("13")},
                         &error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    SystemClock clock;
    link::TComm port;
    port.clock = &clock;
    port.opener = [&](link::TComm& p, QString* reason) {
        return link::OpenPosixCommDevicePath(simulator.devicePath(), p, reason);
    };
    if (!link::CommOpen(port)) {
        state.SkipWithError(qPrintable(port.lastError));
        return;
    }
    link::LinkParams params;
    params.clock = &clock;
    params.TipoCentrale = panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24);
    params.PauseLocal = kPauseLocalMs;
    params.Retry = 3;
    std::vector<std::uint8_t> ring(kBytes);

    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!link::ReadRange(0x00D4, kBytes, ring, port, params)) {
            state.SkipWithError("ReadRange failed");
            break;
        }
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
    }
    link::CommClose(port);
    const double floor = FloorSeconds();
    state.counters["floor_s"] = floor;
    state.counters["ratio"] = seconds / floor;
    std::printf("read %d bytes in %.2f s; protocol floor %.2f s; ratio %.3f (goal <= 1.10)\n",
                kBytes, seconds, floor, seconds / floor);
}

BENCHMARK(BM_ReadEventRing8Zones)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
