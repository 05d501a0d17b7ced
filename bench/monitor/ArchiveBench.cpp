// The monitor's event archive with 1,000,000 records (24 MB): a query with
// and without criteria (goal: under 0.5 s each), the scan for the newest
// archived time of every panel, and a delete of one panel's records.
#include "common/monitor/archive/ArchiveOperations.h"
#include "common/monitor/archive/ArchiveTime.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using namespace talvo::monitor;

constexpr int kRecords = 1'000'000;
constexpr double kGoalMilliseconds = 500;

QByteArray ArchiveOfAMillionRecords() {
    QByteArray bytes;
    bytes.reserve(qsizetype{kRecords} * kLogRecordSize);
    for (int i = 0; i < kRecords; ++i) {
        // About one event every five minutes over ten years, panels in turn.
        const LogRecord record{kArchiveTimeOf2000 + 9000 + i / 288.0, i % kPanelCount, i % 80,
                               i % 24};
        const LogRecordBytes encoded = EncodeLogRecord(record);
        bytes.append(reinterpret_cast<const char*>(encoded.data()), kLogRecordSize);
    }
    return bytes;
}

class BenchArchive {
public:
    BenchArchive() : bytes_(ArchiveOfAMillionRecords()) {
        for (int panel = 0; panel < kPanelCount; ++panel)
            panels_[panel].Name = QStringLiteral("Panel %1").arg(panel + 1);
        restore();
    }
    void restore() const {
        QString error;
        if (!archive_.replace(bytes_, &error)) std::fprintf(stderr, "%s\n", qPrintable(error));
    }
    const ArchiveFile& archive() const { return archive_; }
    const Panels& panels() const { return panels_; }

private:
    QTemporaryDir folder_;
    ArchiveFile archive_ = ArchiveFile::inProgramFolder(folder_.path());
    QByteArray bytes_;
    Panels panels_;
};

BenchArchive& Shared() {
    static BenchArchive archive;
    return archive;
}

void Query(benchmark::State& state, const ArchiveCriteria& criteria, std::size_t expected) {
    const BenchArchive& bench = Shared();
    const ArchiveFilter filter(criteria, bench.panels());
    for (auto _ : state) {
        const ArchiveQueryResult result = QueryArchive(bench.archive(), filter);
        if (!result.error.isEmpty() || result.records.size() != expected)
            state.SkipWithError("wrong query result");
        benchmark::DoNotOptimize(result.records.data());
    }
    state.counters["goal_ms"] = kGoalMilliseconds;
}

void BM_QueryWithoutCriteria(benchmark::State& state) { Query(state, {}, kRecords); }
BENCHMARK(BM_QueryWithoutCriteria)->Unit(benchmark::kMillisecond);

void BM_QueryPanelAndRange(benchmark::State& state) {
    // Panel 3 over the first half of the records' span.
    const QDateTime from = DateTimeOfArchiveTime(kArchiveTimeOf2000 + 9000);
    const QDateTime to = DateTimeOfArchiveTime(kArchiveTimeOf2000 + 9000 + kRecords / 2 / 288.0);
    Query(state, {QStringLiteral("Panel 4"), from, to}, kRecords / 2 / kPanelCount);
}
BENCHMARK(BM_QueryPanelAndRange)->Unit(benchmark::kMillisecond);

void BM_ScanNewestArchived(benchmark::State& state) {
    const BenchArchive& bench = Shared();
    for (auto _ : state) {
        const ArchiveScan scan = ScanArchive(bench.archive());
        if (!scan.error.isEmpty() || scan.panelsInFileOrder.size() != kPanelCount)
            state.SkipWithError("wrong scan");
        benchmark::DoNotOptimize(scan.newestArchived.data());
    }
}
BENCHMARK(BM_ScanNewestArchived)->Unit(benchmark::kMillisecond);

void BM_DeleteOnePanel(benchmark::State& state) {
    const BenchArchive& bench = Shared();
    const ArchiveFilter filter({QStringLiteral("Panel 1"), {}, {}}, bench.panels());
    for (auto _ : state) {
        state.PauseTiming();
        bench.restore();
        state.ResumeTiming();
        const ArchiveDeleteResult result = DeleteFromArchive(bench.archive(), filter);
        if (!result.error.isEmpty() || result.removed != kRecords / kPanelCount)
            state.SkipWithError("wrong delete result");
    }
    bench.restore();
}
BENCHMARK(BM_DeleteOnePanel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
