// Copying 10,000 customers with their configurations and events from one
// customer database into another (goal: under 60 s).
#include "dbtools/tabrix/logic/CustomerTransfer.h"
#include "dbtools/tabrix/logic/TabrixTexts.h"

#include "common/db/Table.h"

#include "tests/support/DataFolder.h"

#include "common/platform/Dialogs.h"
#include "common/platform/ResourceDir.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kCustomers = 10000;
constexpr int kZones = 8;
constexpr int kEvents = 20;

class SilentDialogs final : public talvo::Dialogs {
public:
    talvo::DialogAnswer showMessage(const QString& text, talvo::MessageKind, talvo::MessageButtons,
                                    int) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return talvo::DialogAnswer::Yes;
    }
};

class AlwaysCreate final : public talvo::tabrix::TransferQuestions {
public:
    talvo::tabrix::TransferChoice choose(const talvo::tabrix::ChoiceQuestion&) override {
        return talvo::tabrix::TransferChoice::Create;
    }
};

// Configurations and events of every customer, one transaction per table.
qint64 FillOrigin(const QString& folder) {
    using talvo::db::Table;
    using talvo::db::Transaction;
    const QString talvo = folder + QStringLiteral("/Talvo");
    Table zones = Table::open(talvo, QStringLiteral("Zone.DB"));
    Table centrale = Table::open(talvo, QStringLiteral("Centrale.DB"));
    Table log = Table::open(talvo, QStringLiteral("Logger.DB"));
    Transaction zoneWrite(zones);
    Transaction centraleWrite(centrale);
    Transaction logWrite(log);
    qint64 rows = 0;
    for (int serial = 1; serial <= kCustomers; ++serial) {
        for (int zone = 0; zone < kZones; ++zone, ++rows)
            zones.insert({{QStringLiteral("SerialCli"), serial},
                          {QStringLiteral("Progress"), zone},
                          {QStringLiteral("Descrizione"), QStringLiteral("Zone %1").arg(zone)}});
        centrale.insert(
            {{QStringLiteral("SerialCli"), serial}, {QStringLiteral("Codice"), serial}});
        ++rows;
        for (int event = 0; event < kEvents; ++event, ++rows)
            log.insert(
                {{QStringLiteral("SerialCli"), serial},
                 {QStringLiteral("Evento"), event},
                 {QStringLiteral("Data"),
                  QStringLiteral("2026-03-01T10:%1:00").arg(event, 2, 10, QLatin1Char('0'))}});
    }
    zoneWrite.commit();
    centraleWrite.commit();
    logWrite.commit();
    return rows;
}

void BM_TransferTenThousandCustomers(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir folder;
        SilentDialogs dialogs;
        const QString origin = folder.filePath(QStringLiteral("Data"));
        const QString destination = folder.filePath(QStringLiteral("Copy"));
        if (!talvo::test::MakeCurrentDataFolder(origin, dialogs, kCustomers).isEmpty() ||
            !talvo::test::MakeCurrentDataFolder(destination, dialogs).isEmpty()) {
            state.SkipWithError("databases not made");
            return;
        }
        const qint64 rows = FillOrigin(origin);
        talvo::tabrix::TabrixTexts texts;
        texts.load(folder.path(), talvo::ResourceDir(), QStringLiteral("English"));
        AlwaysCreate questions;
        std::vector<int> serials;
        for (int serial = 1; serial <= kCustomers; ++serial) serials.push_back(serial);
        talvo::tabrix::TransferOptions options;
        options.showWarnings = false;
        state.ResumeTiming();

        QElapsedTimer clock;
        clock.start();
        talvo::tabrix::CustomerTransfer transfer(
            {{origin, origin, destination}, options, dialogs, questions, texts});
        const auto report = transfer.run(serials);
        const int copied = report.count(talvo::tabrix::CustomerOutcome::Transferred);
        std::printf("transferred %d customers (%lld rows) in %.1f s (goal: under 60 s)%s\n", copied,
                    static_cast<long long>(rows + kCustomers), clock.elapsed() / 1000.0,
                    copied == kCustomers ? "" : " -- INCOMPLETE");
        if (copied != kCustomers) state.SkipWithError("transfer not complete");
    }
}
BENCHMARK(BM_TransferTenThousandCustomers)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
