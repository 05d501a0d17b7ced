#include "console/app/ConsoleRun.h"

#include "common/harbo32/Harbo32.h"
#include "common/link/SerialPort.h"
#include "common/platform/Clock.h"
#include "common/widgets/DesktopDocumentOpener.h"
#include "common/widgets/Screenshots.h"
#include "console/app/FirstPaint.h"
#include "console/app/Screenshots.h"
#include "console/ui/ConsoleWiring.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace talvo::console {

bool ConsoleRunOptions::parse(const QStringList& arguments, ConsoleRunOptions& options,
                              QString* error) {
    QStringList rest = arguments;
    options.screenshotFolder = TakeScreenshotsArgument(rest);
    for (qsizetype i = 1; i < rest.size(); ++i) {
        const QString& argument = rest[i];
        if (argument == QLatin1String("--quit-when-shown")) {
            options.quitWhenShown = true;
        } else {
            if (error) *error = QStringLiteral("unknown argument: %1").arg(argument);
            return false;
        }
    }
    return true;
}

int RunConsoleWindow(ConsoleState& state, Dialogs& dialogs, const ConsoleRunOptions& options,
                     const QElapsedTimer& sinceStart) {
    SystemClock clock;
    link::TComm port;
    DesktopDocumentOpener documents;
    ConsoleWiring wiring(state, dialogs, clock, port);
    ConsoleSession& session = wiring.session;
    MainWindowServices services;
    services.documents = &documents;
    services.chooser = &DoSceltaLingua;
    MainWindow& window = wiring.makeWindow(std::move(services));

    FirstPaintWatcher firstPaint(window);
    if (options.quitWhenShown) {
        QObject::connect(&firstPaint, &FirstPaintWatcher::painted, [&sinceStart] {
            std::printf("first paint after %lld ms\n",
                        static_cast<long long>(sinceStart.elapsed()));
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        });
    } else if (!options.screenshotFolder.isEmpty()) {
        QObject::connect(&firstPaint, &FirstPaintWatcher::painted, [&] {
            QTimer::singleShot(0, qApp, [&] {
                TakeScreenshots(window, session, dialogs, wiring.progressWindow, wiring.progress,
                                options.screenshotFolder);
                QCoreApplication::quit();
            });
        });
    }

    window.showMaximized();
    const int result = QApplication::exec();
    session.syncSettingsFromHeader();
    return result;
}

}  // namespace talvo::console
