// Listing 32,000 customers and finding the free code with 9,999 codes taken,
// on a database made the way talvo-migrator makes it.
#include "common/customerdb/CustomerDb.h"

#include "tests/support/DataFolder.h"

#include "common/helpers/ModelTable.h"
#include "common/platform/Clock.h"
#include "common/platform/Dialogs.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kCustomers = 32000;
constexpr int kCodesTaken = 9999;

class SilentDialogs final : public talvo::Dialogs {
public:
    talvo::DialogAnswer showMessage(const QString& text, talvo::MessageKind, talvo::MessageButtons,
                                    int) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return talvo::DialogAnswer::Ok;
    }
};

// One database for all runs: customers 0..9998 own the codes "0000".."9998",
// the others repeat them (other product lines share codes).
class CustomerDatabase {
public:
    CustomerDatabase() {
        const QString data = folder_.filePath(QStringLiteral("Data"));
        const QString failure =
            talvo::test::MakeCurrentDataFolder(data, dialogs_, kCustomers, [](int i) {
                return talvo::test::CustomerRowValues{
                    QStringLiteral("Customer %1")
                        .arg((i * 7919) % kCustomers, 5, 10, QLatin1Char('0')),
                    QStringLiteral("%1").arg(i % kCodesTaken, 4, 10, QLatin1Char('0')), 50 + i % 3};
            });
        if (!failure.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(failure));
        database_ = std::make_unique<talvo::customerdb::CustomerDb>(
            data, dialogs_, [](int) { return QString(); }, models_, clock_);
    }
    talvo::customerdb::CustomerDb& database() { return *database_; }

private:
    QTemporaryDir folder_;
    SilentDialogs dialogs_;
    talvo::SystemClock clock_;
    talvo::ModelNameTable models_ = talvo::DefaultModelNames(talvo::HelperBuild::Console);
    std::unique_ptr<talvo::customerdb::CustomerDb> database_;
};

CustomerDatabase& Shared() {
    static CustomerDatabase database;
    return database;
}

void BM_ListCustomers(benchmark::State& state) {
    talvo::customerdb::CustomerDb& database = Shared().database();
    for (auto _ : state) {
        talvo::customerdb::CustomerList list;
        database.ListCustomers(QStringLiteral("Nome"), list);
        if (list.count != kCustomers) state.SkipWithError("not every customer listed");
        benchmark::DoNotOptimize(list.items.data());
    }
}
BENCHMARK(BM_ListCustomers)->Unit(benchmark::kMillisecond);

void BM_NextFreeCustomerCode(benchmark::State& state) {
    talvo::customerdb::CustomerDb& database = Shared().database();
    for (auto _ : state) {
        const QString code = database.NextFreeCustomerCode();
        if (code != QStringLiteral("9999")) state.SkipWithError("wrong free code");
        benchmark::DoNotOptimize(code.data());
    }
}
BENCHMARK(BM_NextFreeCustomerCode)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
