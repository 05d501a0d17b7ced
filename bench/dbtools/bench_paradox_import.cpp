// Importing an earlier installation of 10,000 customers with their
// configurations, events and register lines (goal: under 60 s).
#include "dbtools/migrator/Updater.h"
#include "tests/support/SilentUpdaterView.h"

#include "common/db/StructureSource.h"

#include "tests/common/paradox/OldStyleFolder.h"

#include "common/platform/Dialogs.h"
#include "common/platform/ResourceDir.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kCustomers = 10000;

class SilentDialogs final : public talvo::Dialogs {
public:
    talvo::DialogAnswer showMessage(const QString& text, talvo::MessageKind, talvo::MessageButtons,
                                    int) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return talvo::DialogAnswer::Yes;
    }
};

void BM_ImportTenThousandCustomers(benchmark::State& state) {
    const auto description = talvo::db::ReadStructureSource(
        talvo::ResourceDir() + QStringLiteral("/structure/structure.txt"));
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir folder;
        talvo::paradox::testing::OldStyleFolderOptions options;
        options.customers = kCustomers;
        const auto counts = talvo::paradox::testing::WriteOldStyleFolder(
            folder.filePath(QStringLiteral("DATA")), description, options);
        qint64 rows = 0;
        for (const auto& entry : counts) rows += entry.second;
        SilentDialogs dialogs;
        talvo::test::SilentUpdaterView view;
        state.ResumeTiming();

        QElapsedTimer clock;
        clock.start();
        talvo::migrator::Updater updater({{talvo::migrator::kImportParadoxOption, folder.path()},
                                          folder.path(),
                                          talvo::ResourceDir(),
                                          dialogs,
                                          view});
        updater.prepare();
        const auto report = updater.run();
        std::printf("imported %lld rows of %d customers in %.1f s (goal: under 60 s)%s\n",
                    static_cast<long long>(rows), kCustomers, clock.elapsed() / 1000.0,
                    report.imported ? "" : " -- INCOMPLETE");
        if (!report.imported) state.SkipWithError("import not complete");
    }
}
BENCHMARK(BM_ImportTenThousandCustomers)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
