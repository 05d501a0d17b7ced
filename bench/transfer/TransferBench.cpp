// A full read and a full send of an 8/24-zone panel with both expansion
// boards and both extinguishing modules fitted, and the zone names of one
// keypad sent and read, in real time against talvo-panelsim on a
// pseudo-terminal. Each time is set against the floor of the protocol's own
// exchanges (ProtocolFloor.h): the ratio is what the console's own checks
// (mailbox marks, keypad read-backs) cost on top.
#include "bench/transfer/ProtocolFloor.h"
#include "bench/transfer/PtyPanel.h"
#include "common/transfer/operations/PanelOperations.h"
#include "common/transfer/sections/TransferSections.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>

namespace {

using namespace talvo;

struct Measured {
    const char* what;
    double goal;  // 0: no goal, the cost is stated
    std::function<bool(bench::PtyPanel&, config::Tag_GlobalBuffer&)> run;
    std::function<double(const bench::PtyPanel&, const config::Tag_GlobalBuffer&)> floor;
};

void Measure(benchmark::State& state, bench::DeviceData data, const Measured& measured) {
    bench::PtyPanel panel(data);
    if (!panel.started) {
        state.SkipWithError(qPrintable(panel.error));
        return;
    }
    config::Tag_GlobalBuffer image = panel.fullConfiguration();
    double seconds = 0;
    for (auto _ : state) {
        panel.beginMeasure();
        const auto start = std::chrono::steady_clock::now();
        const bool ok = measured.run(panel, image);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!ok) {
            state.SkipWithError("the operation failed");
            return;
        }
        state.SetIterationTime(seconds);
        state.counters["bytes_all"] = static_cast<double>(panel.line.all);
    }
    const double floor = measured.floor(panel, image);
    state.counters["floor_s"] = floor;
    state.counters["ratio"] = seconds / floor;
    const char* devices = data == bench::DeviceData::Distinct ? "" : " (device data all alike)";
    if (measured.goal > 0)
        std::printf(
            "%s%s: %.2f s; floor of the protocol's exchanges %.2f s; ratio %.3f "
            "(goal <= %.2f)\n",
            measured.what, devices, seconds, floor, seconds / floor, measured.goal);
    else
        std::printf("%s%s: %.2f s; floor of the protocol's exchanges %.2f s; ratio %.3f\n",
                    measured.what, devices, seconds, floor, seconds / floor);
}

bool Transfer(transfer::TransferMode mode, bench::PtyPanel& panel,
              config::Tag_GlobalBuffer& image) {
    return transfer::TransferSections(mode, transfer::SectionSet::all(), panel.port, image,
                                      panel.params)
        .allSucceeded;
}

const Measured kFullRead{"full read of an 8/24 panel", 1.05,
                         [](bench::PtyPanel& panel, config::Tag_GlobalBuffer& image) {
                             return Transfer(transfer::TransferMode::Read, panel, image);
                         },
                         [](const bench::PtyPanel& panel, const config::Tag_GlobalBuffer& image) {
                             return bench::FullReadFloor(image, panel.params.PauseLocal,
                                                         panel.params.TipoCentrale,
                                                         panel.params.Rel_firmware);
                         }};

const Measured kFullSend{"full send of an 8/24 panel", 1.05,
                         [](bench::PtyPanel& panel, config::Tag_GlobalBuffer& image) {
                             return Transfer(transfer::TransferMode::Send, panel, image);
                         },
                         [](const bench::PtyPanel& panel, const config::Tag_GlobalBuffer& image) {
                             return bench::FullSendFloor(image, panel.params.PauseLocal,
                                                         panel.params.TipoCentrale,
                                                         panel.params.Rel_firmware);
                         }};

// One keypad fitted; the port opened as the console does before a keypad
// command.
bool OneKeypad(bench::PtyPanel& panel, config::Tag_GlobalBuffer& image) {
    for (auto& lcd : image.Lcds) lcd.Presente = 0;
    image.Lcds[0].Presente = 1;
    for (std::size_t z = 0; z < image.Zone.size(); ++z)
        image.Zone[z].Descrizione = QStringLiteral("Zone %1 corridor").arg(z + 1);
    return link::CommOpen(panel.port);
}

const Measured kKeypadSend{
    "verified send of the zone names to one keypad", 0,
    [](bench::PtyPanel& panel, config::Tag_GlobalBuffer& image) {
        const bool ok = OneKeypad(panel, image) &&
                        transfer::SendKeypadZoneNames(panel.port, image, panel.params);
        link::CommClose(panel.port);
        return ok;
    },
    [](const bench::PtyPanel& panel, const config::Tag_GlobalBuffer&) {
        return bench::KeypadNamesSendFloor(1, panel.params.PauseLocal, panel.params.TipoCentrale);
    }};

const Measured kKeypadRead{
    "read of the zone names of one keypad", 0,
    [](bench::PtyPanel& panel, config::Tag_GlobalBuffer& image) {
        const bool ok = OneKeypad(panel, image) &&
                        transfer::ReadKeypadZoneNames(panel.port, 0, image, panel.params);
        link::CommClose(panel.port);
        return ok;
    },
    [](const bench::PtyPanel& panel, const config::Tag_GlobalBuffer&) {
        return bench::KeypadNamesReadFloor(panel.params.PauseLocal, panel.params.TipoCentrale);
    }};

void BM_FullRead8Zones(benchmark::State& state) {
    Measure(state, bench::DeviceData::Distinct, kFullRead);
}
void BM_FullSend8Zones(benchmark::State& state) {
    Measure(state, bench::DeviceData::Distinct, kFullSend);
}
void BM_FullRead8ZonesDeviceDataAlike(benchmark::State& state) {
    Measure(state, bench::DeviceData::Alike, kFullRead);
}
void BM_KeypadNamesSendVerified(benchmark::State& state) {
    Measure(state, bench::DeviceData::Distinct, kKeypadSend);
}
void BM_KeypadNamesRead(benchmark::State& state) {
    Measure(state, bench::DeviceData::Distinct, kKeypadRead);
}

BENCHMARK(BM_FullRead8Zones)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_FullSend8Zones)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_FullRead8ZonesDeviceDataAlike)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_KeypadNamesSendVerified)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_KeypadNamesRead)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
