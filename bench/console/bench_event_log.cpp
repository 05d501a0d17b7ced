// The console's event log against its goals: 1,000 panel events to the
// painted log grid (under 100 ms); a customer's 1,000 stored events out of
// 100,000 in Logger.DB to the grid (under 100 ms); saving 1,000 new events
// (under 200 ms); the PDF of the 1,000-row log (under 1 s). The pages run
// offscreen over a data folder made the way talvo-migrator makes it.
#include "common/i18n/LanguageLoading.h"
#include "common/platform/Clock.h"
#include "common/platform/Dialogs.h"
#include "common/platform/ResourceDir.h"
#include "common/report/PdfExport.h"
#include "console/log/EventLogStore.h"
#include "console/ui/EventLogPage.h"
#include "console/ui/logic/ConsoleSession.h"
#include "console/ui/logic/DatabaseCustomerStore.h"
#include "tests/support/DataFolder.h"

#include <QApplication>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

using talvo::console::LoggedEvent;

constexpr int kEvents = 1000;
constexpr int kStoredCustomers = 100;  // 100 × 1,000 = 100,000 stored events
constexpr int kShownCustomer = 50;
constexpr int kSavingCustomer = kStoredCustomers + 1;

class SilentDialogs final : public talvo::Dialogs {
public:
    talvo::DialogAnswer showMessage(const QString& text, talvo::MessageKind, talvo::MessageButtons,
                                    int) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        ++shown;
        return talvo::DialogAnswer::Ok;
    }
    int shown = 0;
};

// A panel's ring read whole: 1,000 events a minute apart over a few days.
void FillPanelRing(talvo::config::Tag_Eventi& ring) {
    for (int i = 0; i < kEvents; ++i)
        ring[static_cast<std::size_t>(i)] = {
            static_cast<std::uint16_t>(i % 1440), static_cast<std::uint16_t>(9000 + i / 1440),
            static_cast<std::uint8_t>(i % 74), static_cast<std::uint8_t>(i % 16)};
}

// One data folder for every run: Logger.DB with 100,000 events of 100
// customers, the English texts, and a session on customer 50.
class LogFixture {
public:
    LogFixture() {
        const QString data = folder_.filePath(QStringLiteral("Data"));
        const QString failure = talvo::test::MakeCurrentDataFolder(data, dialogs_);
        if (!failure.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(failure));
            return;
        }
        state_.settings.DataPath = data;
        if (!talvo::i18n::LoadLanguage(state_.texts,
                                       talvo::ResourceDir() + QStringLiteral("/language/"),
                                       QStringLiteral("English"), dialogs_))
            return;
        talvo::console::EventLogStore log(data);
        std::vector<LoggedEvent> events;
        for (int i = 0; i < kEvents; ++i)
            events.push_back({static_cast<std::uint8_t>(i % 74), static_cast<std::uint8_t>(i % 16),
                              QDateTime(QDate(2024, 1, 1).addDays(i / 10), QTime(i % 24, 0))});
        for (int customer = 1; customer <= kStoredCustomers; ++customer)
            if (log.appendNewer(customer, events) != kEvents) return;
        store_ = std::make_unique<talvo::console::DatabaseCustomerStore>(
            data, dialogs_, [this](int n) { return state_.texts.lookupText(n); }, state_.modelNames,
            clock_);
        session_ =
            std::make_unique<talvo::console::ConsoleSession>(state_, *store_, dialogs_, clock_);
        session_->cliente().SerialCli = kShownCustomer;
        session_->cliente().Rel_firmware = QStringLiteral("1.3");
        FillPanelRing(session_->working().Eventi);
        ready_ = true;
    }

    [[nodiscard]] bool ready() const { return ready_ && dialogs_.shown == 0; }
    [[nodiscard]] talvo::console::ConsoleSession& session() { return *session_; }
    [[nodiscard]] SilentDialogs& dialogs() { return dialogs_; }
    [[nodiscard]] QString dataPath() const { return state_.settings.DataPath; }
    [[nodiscard]] QString file(const QString& name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
    SilentDialogs dialogs_;
    talvo::SystemClock clock_;
    talvo::console::ConsoleState state_;
    std::unique_ptr<talvo::console::DatabaseCustomerStore> store_;
    std::unique_ptr<talvo::console::ConsoleSession> session_;
    bool ready_ = false;
};

LogFixture& Fixture() {
    static LogFixture fixture;
    return fixture;
}

// The page as the main window shows it, painted once.
void Paint(talvo::console::EventLogPage& page) {
    page.resize(1024, 700);
    benchmark::DoNotOptimize(page.grab());
}

void BM_PanelEventsToPaintedGrid(benchmark::State& state) {
    LogFixture& fixture = Fixture();
    if (!fixture.ready()) return state.SkipWithError("data folder could not be prepared");
    for (auto _ : state) {
        talvo::console::EventLogPage page(fixture.session(), fixture.dialogs(), nullptr);
        Paint(page);
        if (page.grid()->rowCount() != kEvents) return state.SkipWithError("rows missing");
    }
    state.counters["rows"] = kEvents;
}
BENCHMARK(BM_PanelEventsToPaintedGrid)->Unit(benchmark::kMillisecond);

void BM_StoredEventsToGrid(benchmark::State& state) {
    LogFixture& fixture = Fixture();
    if (!fixture.ready()) return state.SkipWithError("data folder could not be prepared");
    talvo::config::Tag_Eventi& ring = fixture.session().working().Eventi;
    const talvo::config::Tag_Eventi panel = ring;
    for (auto& slot : ring) slot.Evento = talvo::config::kEmptyEventCode;
    talvo::console::EventLogPage page(fixture.session(), fixture.dialogs(), nullptr);
    ring = panel;
    for (auto _ : state) {
        page.onLoadClicked();
        Paint(page);
        if (page.grid()->rowCount() != kEvents) return state.SkipWithError("rows missing");
    }
    state.counters["stored_events"] = kEvents * kStoredCustomers;
}
BENCHMARK(BM_StoredEventsToGrid)->Unit(benchmark::kMillisecond);

void BM_SaveNewEvents(benchmark::State& state) {
    LogFixture& fixture = Fixture();
    if (!fixture.ready()) return state.SkipWithError("data folder could not be prepared");
    talvo::console::ConsoleSession& session = fixture.session();
    session.cliente().SerialCli = kSavingCustomer;
    talvo::console::EventLogPage page(session, fixture.dialogs(), nullptr);
    talvo::console::EventLogStore log(fixture.dataPath());
    for (auto _ : state) {
        state.PauseTiming();
        log.removeDays(kSavingCustomer, QDate(2000, 1, 1), QDate(2100, 1, 1));
        state.ResumeTiming();
        page.onSaveClicked();
    }
    const bool stored = log.load(kSavingCustomer).size() == static_cast<std::size_t>(kEvents);
    session.cliente().SerialCli = kShownCustomer;
    if (!stored || fixture.dialogs().shown != 0) state.SkipWithError("the events were not saved");
    state.counters["events"] = kEvents;
}
BENCHMARK(BM_SaveNewEvents)->Unit(benchmark::kMillisecond);

void BM_LogPdf(benchmark::State& state) {
    LogFixture& fixture = Fixture();
    if (!fixture.ready()) return state.SkipWithError("data folder could not be prepared");
    talvo::console::EventLogPage page(fixture.session(), fixture.dialogs(), nullptr);
    const QString pdf = fixture.file(QStringLiteral("log.pdf"));
    int pages = 0;
    for (auto _ : state) {
        const talvo::report::PagedReport printout = page.printout();
        pages = printout.pageCount();
        QString error;
        if (!talvo::report::ExportPdf(printout, pdf, &error))
            return state.SkipWithError(qPrintable(error));
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_LogPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
