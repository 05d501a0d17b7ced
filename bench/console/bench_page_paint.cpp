// The time from selecting an editor node in the main window's tree to the
// first paint of that node's page, offscreen, with an 8/24 customer open.
// One figure per node; the goal is under 100 ms each.
#include "common/config/ConfigReset.h"
#include "common/helpers/ModelTable.h"
#include "common/i18n/LanguageLoading.h"
#include "common/panel/PanelModel.h"
#include "common/platform/Clock.h"
#include "common/platform/Dialogs.h"
#include "common/platform/ResourceDir.h"
#include "console/ui/ConsoleWiring.h"
#include "tests/support/DataFolder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

using namespace talvo;

class SilentDialogs final : public Dialogs {
public:
    DialogAnswer showMessage(const QString& text, MessageKind, MessageButtons, int) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return DialogAnswer::Ok;
    }
};

// Notes the first paint of the page shown, or of any widget on it.
class PaintWatcher final : public QObject {
public:
    explicit PaintWatcher(const console::MainWindow& window) : window_(window) {}
    void arm() { painted_ = false; }
    [[nodiscard]] bool painted() const { return painted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!painted_ && event->type() == QEvent::Paint) {
            const QWidget* page = window_.currentPage();
            const auto* widget = qobject_cast<const QWidget*>(watched);
            if (page != nullptr && widget != nullptr &&
                (widget == page || page->isAncestorOf(widget)))
                painted_ = true;
        }
        return false;
    }

private:
    const console::MainWindow& window_;
    bool painted_ = false;
};

// One console over a scratch installation for every run: the shipped
// English texts, a current database, one 8/24 customer open.
class Console {
public:
    Console() {
        qputenv("TALVO_CONFIG_HOME", folder_.filePath(QStringLiteral("config")).toUtf8());
        state_.settings.LanguageFolder = ResourceDir() + QStringLiteral("/language/");
        state_.settings.Language = QStringLiteral("English");
        state_.settings.DataPath = folder_.filePath(QStringLiteral("Data"));
        state_.modelNames = DefaultModelNames(HelperBuild::Console);
        if (!i18n::LoadLanguage(state_.texts, state_.settings.LanguageFolder,
                                state_.settings.Language, dialogs_))
            return;
        const QString failure = test::MakeCurrentDataFolder(state_.settings.DataPath, dialogs_);
        if (!failure.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(failure));
            return;
        }
        wiring_ = std::make_unique<console::ConsoleWiring>(state_, dialogs_, clock_, port_);
        config::Tag_Cliente cliente;
        config::Tag_GlobalBuffer image;
        config::ResetImage(image, cliente, wiring_->session.resetSources());
        cliente.Nome = QStringLiteral("Verdi Impianti Srl");
        cliente.TipoCentrale = panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24);
        if (!wiring_->store.saveCustomer(QString(), cliente, image)) return;
        wiring_->session.listCustomers(console::CustomerOrder::Nome);
        window_ = &wiring_->makeWindow();
        window_->resize(1024, 700);
        window_->show();
        QCoreApplication::processEvents();
        QTreeWidget* list = window_->customerList();
        if (list->topLevelItemCount() != 1) return;
        list->setCurrentItem(list->topLevelItem(0));
        window_->run(console::Command::OpenCustomer);
        watcher_ = std::make_unique<PaintWatcher>(*window_);
        QCoreApplication::instance()->installEventFilter(watcher_.get());
        ready_ = wiring_->session.cliente().Nome == cliente.Nome;
    }
    ~Console() {
        if (watcher_) QCoreApplication::instance()->removeEventFilter(watcher_.get());
    }

    [[nodiscard]] bool ready() const { return ready_; }
    [[nodiscard]] console::MainWindow& window() const { return *window_; }

    // Selects the node and waits for its page's first paint; false when
    // nothing painted within a second. A node already shown paints nothing
    // new.
    bool selectAndPaint(int position) {
        if (window_->shownPosition() == position) return true;
        watcher_->arm();
        window_->pageTree()->setCurrentItem(window_->nodeItem(position));
        QElapsedTimer limit;
        limit.start();
        while (!watcher_->painted() && limit.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return watcher_->painted();
    }

private:
    QTemporaryDir folder_;
    SilentDialogs dialogs_;
    console::ConsoleState state_;
    SystemClock clock_;
    link::TComm port_;
    std::unique_ptr<console::ConsoleWiring> wiring_;
    console::MainWindow* window_ = nullptr;
    std::unique_ptr<PaintWatcher> watcher_;
    bool ready_ = false;
};

Console* shownConsole = nullptr;

void BM_SelectToFirstPaint(benchmark::State& state, int position) {
    if (shownConsole == nullptr || !shownConsole->ready()) {
        state.SkipWithError("the console did not start");
        return;
    }
    for (auto _ : state) {
        // From the root's splash page each time, so the page is made anew.
        if (!shownConsole->selectAndPaint(console::kRootPosition)) {
            state.SkipWithError("the root page never painted");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        const bool painted = shownConsole->selectAndPaint(position);
        const auto end = std::chrono::steady_clock::now();
        if (!painted) {
            state.SkipWithError("the page never painted");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Console shared;
    shownConsole = &shared;
    const std::pair<const char*, int> nodes[] = {
        {"Expansions", 2}, {"Extinguishing", 3}, {"PowerStations", 4}, {"RemoteModules", 5},
        {"Zones", 6},      {"Outputs", 7},       {"PanelSettings", 8},
    };
    for (const auto& [name, position] : nodes)
        benchmark::RegisterBenchmark((std::string("SelectToFirstPaint/") + name).c_str(),
                                     BM_SelectToFirstPaint, position)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    shownConsole = nullptr;
    return 0;
}
