#include "monitor/app/Screenshots.h"

#include "monitor/ui/AlertPopup.h"
#include "monitor/ui/ArchiveWindow.h"
#include "monitor/ui/LogViewer.h"
#include "monitor/ui/MimicWindow.h"
#include "monitor/ui/MonitorRuntime.h"
#include "monitor/ui/logic/AlertContent.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace talvo::monitor {

namespace {

constexpr int kSettleMs = 4000;
constexpr int kLogCheckMs = 250;
constexpr int kLogChecks = 600;  // two and a half minutes for the whole ring

int PanelToShow(MonitorRuntime& runtime) {
    int first = -1;
    for (int panel = 0; panel < kPanelCount; ++panel) {
        if (runtime.state().panels[static_cast<std::size_t>(panel)].Com == 0) continue;
        if (first < 0) first = panel;
        if (runtime.poller().status(panel)[status_byte::kConditions] & status_byte::kAlarmBit)
            return panel;
    }
    return first;
}

bool Save(QWidget& widget, const QString& path) {
    const bool saved = widget.grab().save(path);
    std::printf("%s %s\n", saved ? "saved" : "could not save", qPrintable(path));
    return saved;
}

// The viewer once it has read `panel`'s ring (or given up), then the rows
// archived and the archive window with the query's result; ends the program.
void ShootLogWindows(MonitorRuntime& runtime, const QDir& dir, int panel, bool saved) {
    runtime.showLogViewer(panel);
    auto* check = new QTimer(&runtime);
    check->setInterval(kLogCheckMs);
    QObject::connect(
        check, &QTimer::timeout, &runtime, [&runtime, dir, saved, check, checks = 0]() mutable {
            LogViewer& viewer = runtime.logViewer();
            if (viewer.reading() && ++checks < kLogChecks) return;
            check->stop();
            check->deleteLater();
            saved = Save(viewer, dir.filePath(QStringLiteral("monitor-log-viewer.png"))) && saved;
            if (viewer.archiveButton()->isEnabled()) viewer.archiveButton()->click();
            viewer.closeButton()->click();
            ArchiveWindow& archive = runtime.archiveWindow();
            runtime.showArchive();
            archive.resize(1000, 600);
            archive.queryButton()->click();
            saved = Save(archive, dir.filePath(QStringLiteral("monitor-archive.png"))) && saved;
            QCoreApplication::exit(saved ? 0 : 1);
        });
    check->start();
}

}  // namespace

void TakeScreenshotsLater(MonitorRuntime& runtime, const QString& folder) {
    QTimer::singleShot(kSettleMs, &runtime, [&runtime, folder] {
        QDir().mkpath(folder);
        const QDir dir(folder);
        const int panel = PanelToShow(runtime);
        runtime.showMimic(panel);
        runtime.mimic().resize(1280, 800);
        for (int i = 0; i < 3; ++i) runtime.mimic().displayTick();
        bool saved = Save(runtime.mimic(), dir.filePath(QStringLiteral("monitor-mimic.png")));
        if (panel >= 0) {
            const NewEventFlags events =
                ComputeNewEventFlags(PanelStatus{}, runtime.poller().status(panel));
            const AlertContent alert = BuildAlert(panel, events, runtime.state(), runtime.texts());
            if (!alert.empty()) {
                runtime.popup().showAlert(alert, QString());
                saved = Save(runtime.popup(), dir.filePath(QStringLiteral("monitor-alert.png"))) &&
                        saved;
            }
        }
        if (panel < 0) {
            QCoreApplication::exit(saved ? 0 : 1);
            return;
        }
        ShootLogWindows(runtime, dir, panel, saved);
    });
}

}  // namespace talvo::monitor
