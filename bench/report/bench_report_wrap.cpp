// Wrapping and paginating a long stored text (a zone description of
// 200,000 characters) into a printout column. The goal: under 1 s, growing
// linearly with the length (compare the 50,000 and 200,000 figures).
#include "common/report/PagedReport.h"
#include "common/report/TableReport.h"
#include "common/report/TextMeasure.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace talvo::report;

QString LongText(int characters) {
    const QString words = QStringLiteral("Rivelatore ottico corridoio nord piano terra ");
    QString text;
    while (text.size() < characters) text += words;
    text.truncate(characters);
    return text;
}

void WrapLongText(benchmark::State& state) {
    const QString text = LongText(static_cast<int>(state.range(0)));
    const QFont font = ReportFont(QStringLiteral("Arial"), 8);
    for (auto _ : state) benchmark::DoNotOptimize(WrapText(text, font, 300));
}
BENCHMARK(WrapLongText)->Arg(50'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

void PrintLongDescription(benchmark::State& state) {
    const TableRecords table{QStringLiteral("Zones"),
                             {{QStringLiteral("Zone"), 60}, {QStringLiteral("Description"), 300}},
                             {{QStringLiteral("1"), LongText(static_cast<int>(state.range(0)))}}};
    for (auto _ : state) {
        const PagedReport paged(BuildTableReport({table}, {}));
        benchmark::DoNotOptimize(paged.pageCount());
    }
}
BENCHMARK(PrintLongDescription)->Arg(200'000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
