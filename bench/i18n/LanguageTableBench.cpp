// Cost of one text lookup on a 1,000-entry language table and of loading it.

#include "common/i18n/LanguageTable.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kFirst = 10000;
constexpr int kEntries = 1000;

// A language file with 1,000 entries in shuffled order and a few comments.
QString WriteLanguageFile(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("Bench.ln5"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write("Benchmark texts\r\n\r\n");
    for (int i = 0; i < kEntries; ++i) {
        const int number = kFirst + (i * 397) % kEntries;  // 397 is prime to 1000
        file.write(QByteArray::number(number) + "=Text number " + QByteArray::number(number) +
                   " with some words = and an equals sign\r\n");
    }
    return path;
}

void BM_LookupText(benchmark::State& state) {
    const QTemporaryDir dir;
    talvo::i18n::LanguageTable table;
    table.loadFile(WriteLanguageFile(dir));
    int number = kFirst;
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.lookupText(number));
        number = number == kFirst + kEntries - 1 ? kFirst : number + 1;
    }
}
BENCHMARK(BM_LookupText);

void BM_LookupMissingText(benchmark::State& state) {
    const QTemporaryDir dir;
    talvo::i18n::LanguageTable table;
    table.loadFile(WriteLanguageFile(dir));
    for (auto _ : state) benchmark::DoNotOptimize(table.lookupText(kFirst + kEntries + 5));
}
BENCHMARK(BM_LookupMissingText);

void BM_LoadLanguage(benchmark::State& state) {
    const QTemporaryDir dir;
    const QString path = WriteLanguageFile(dir);
    talvo::i18n::LanguageTable table;
    for (auto _ : state) benchmark::DoNotOptimize(table.loadFile(path));
}
BENCHMARK(BM_LoadLanguage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
