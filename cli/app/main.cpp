// talvo-cli: the panel operations of the console from the command line.
#include "cli/CliArguments.h"
#include "cli/CliOutput.h"
#include "cli/CliRun.h"
#include "common/i18n/LanguageLoading.h"
#include "common/i18n/LanguageTable.h"
#include "common/platform/Clock.h"
#include "common/platform/ProgramVersion.h"
#include "common/platform/ResourceDir.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <memory>
#include <variant>

using namespace talvo;
using namespace talvo::cli;

namespace {

// The language is needed before the command line is known to be sound, to
// word what is wrong with it.
QString LanguageOf(const QStringList& args) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--language") && i + 1 < args.size()) return args[i + 1];
        if (args[i].startsWith(QLatin1String("--language="))) return args[i].mid(11);
    }
    return QStringLiteral("English");
}

// Printing lays out text with fonts, which needs a GUI application; without
// a display it draws off screen. The panel commands need no display at all.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv) {
    const bool printing = argc > 1 && qstrcmp(argv[1], "print") == 0;
    if (!printing) return std::make_unique<QCoreApplication>(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    return std::make_unique<QGuiApplication>(argc, argv);
}

volatile std::sig_atomic_t stopSignal = 0;

void RequestStop(int) { stopSignal = 1; }

// SIGINT and SIGTERM end the monitor after its current tick, with a save.
void StopOnSignals() {
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    if (AsksForVersion(argc, argv)) {
        PrintVersion("talvo-cli");
        return 0;
    }
    const auto app = MakeApplication(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);

    StreamDialogs plain(stderr, false, [](int) { return QString(); });
    i18n::LanguageTable table;
    const QString languageFolder = ResourceDir() + QStringLiteral("/language");
    if (!i18n::LoadLanguage(table, languageFolder, LanguageOf(args), plain)) return kExitUsage;
    const auto text = [&table](int number) { return table.lookupText(number); };

    const auto parsed = ParseCliArguments(args);
    if (const auto* error = std::get_if<CliUsageError>(&parsed)) {
        std::fprintf(stderr, "talvo-cli: %s %s\n%s\n", qPrintable(text(error->text)),
                     qPrintable(error->detail), qPrintable(text(kUsageText)));
        return kExitUsage;
    }
    const CliRequest& request = std::get<CliRequest>(parsed);

    StreamDialogs dialogs(stderr, request.yes, text);
    TerminalProgress progress(stderr, isatty(STDERR_FILENO) == 1);
    SystemClock clock;
    CliEnvironment environment;
    environment.text = text;
    environment.dialogs = &dialogs;
    environment.progressView = &progress;
    environment.clock = &clock;
    // The console's settings: a frame log switched on there records this
    // program's lines too.
    environment.settingsKeys = {QStringLiteral("Software\\Talvoi"),
                                QStringLiteral("Software\\Talvo")};
    environment.portRoots = link::SerialPortRootsOfProcess();
    if (request.command == CliCommand::Monitor) {
        StopOnSignals();
        environment.monitor.stopRequested = [] { return stopSignal != 0; };
    }
    return RunCli(request, environment);
}
