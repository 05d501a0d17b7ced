// The comparison with the panel, in real time against talvo-panelsim on a
// pseudo-terminal (PtyPanel.h):
// - compare of a full 8/24 configuration: the read it needs and the
//   comparison, against the protocol's floor of that read (goal <= 1.10);
// - send-changed after one zone was changed (the compare read, then only
//   the zones section) beside a full send of the same configuration.
#include "bench/transfer/PtyPanel.h"
#include "common/transfer/compare/ConfigCompare.h"
#include "common/transfer/sections/TransferSections.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

using namespace talvo;

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Reads the panel into a copy of `stored` and compares; nullopt when the
// read failed.
std::optional<std::vector<transfer::FieldDifference>> Compare(
    bench::PtyPanel& panel, const config::Tag_GlobalBuffer& stored) {
    config::Tag_GlobalBuffer read = stored;
    if (!transfer::TransferSections(transfer::TransferMode::Read, transfer::SectionSet::all(),
                                    panel.port, read, panel.params)
             .allSucceeded)
        return std::nullopt;
    return transfer::CompareImages(
        read, stored,
        {panel.params.TipoCentrale, panel.params.Rel_firmware, transfer::SectionSet::all()},
        panel.params.text);
}

void BM_CompareFull8_24(benchmark::State& state) {
    bench::PtyPanel panel;
    if (!panel.started) {
        state.SkipWithError(qPrintable(panel.error));
        return;
    }
    const config::Tag_GlobalBuffer stored = panel.fullConfiguration();
    double seconds = 0;
    double floor = 0;
    std::size_t differences = 0;
    for (auto _ : state) {
        panel.beginMeasure();
        const auto start = std::chrono::steady_clock::now();
        const auto found = Compare(panel, stored);
        seconds = SecondsSince(start);
        if (!found) {
            state.SkipWithError("the compare read failed");
            break;
        }
        differences = found->size();
        floor = panel.floorSeconds();
        state.SetIterationTime(seconds);
    }
    state.counters["floor_s"] = floor;
    state.counters["ratio"] = seconds / floor;
    state.counters["differences"] = static_cast<double>(differences);
    std::printf(
        "compare with an 8/24 panel: %.2f s; protocol floor of its read %.2f s; ratio %.3f "
        "(goal <= 1.10); %zu fields differ\n",
        seconds, floor, seconds / floor, differences);
}

void BM_SendChangedAfterOneZone(benchmark::State& state) {
    bench::PtyPanel panel;
    if (!panel.started) {
        state.SkipWithError(qPrintable(panel.error));
        return;
    }
    // The configuration as the panel holds it, then zone 3 changed.
    config::Tag_GlobalBuffer stored = panel.fullConfiguration();
    if (!transfer::TransferSections(transfer::TransferMode::Read, transfer::SectionSet::all(),
                                    panel.port, stored, panel.params)
             .allSucceeded) {
        state.SkipWithError("the first read failed");
        return;
    }
    stored.Zone[2].Descrizione = QStringLiteral("Kitchen");
    stored.Zone[2].TPreallarme = static_cast<std::uint8_t>(stored.Zone[2].TPreallarme + 1);

    double compareSeconds = 0;
    double sendSeconds = 0;
    double fullSeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        const auto found = Compare(panel, stored);
        compareSeconds = SecondsSince(start);
        if (!found || transfer::SectionsThatDiffer(*found) !=
                          transfer::SectionSet{transfer::Section::Zones}) {
            state.SkipWithError("the comparison did not find the zone alone");
            break;
        }
        start = std::chrono::steady_clock::now();
        const bool sent = transfer::TransferSections(transfer::TransferMode::Send,
                                                     transfer::SectionsThatDiffer(*found),
                                                     panel.port, stored, panel.params)
                              .allSucceeded;
        sendSeconds = SecondsSince(start);
        start = std::chrono::steady_clock::now();
        const bool fullSent =
            transfer::TransferSections(transfer::TransferMode::Send, transfer::SectionSet::all(),
                                       panel.port, stored, panel.params)
                .allSucceeded;
        fullSeconds = SecondsSince(start);
        if (!sent || !fullSent) {
            state.SkipWithError("a send failed");
            break;
        }
        state.SetIterationTime(compareSeconds + sendSeconds);
    }
    state.counters["compare_s"] = compareSeconds;
    state.counters["send_changed_s"] = sendSeconds;
    state.counters["full_send_s"] = fullSeconds;
    std::printf(
        "one zone changed on an 8/24 panel: send-changed %.2f s (compare read %.2f s + zones "
        "section %.2f s); full send %.2f s\n",
        compareSeconds + sendSeconds, compareSeconds, sendSeconds, fullSeconds);
}

BENCHMARK(BM_CompareFull8_24)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_SendChangedAfterOneZone)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
