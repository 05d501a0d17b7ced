#include "monitor/app/Screenshots.h"

#include "monitor/ui/AlertPopup.h"
#include "monitor/ui/MailServerDialog.h"
#include "monitor/ui/MimicWindow.h"
#include "monitor/ui/MonitorRuntime.h"
#include "monitor/ui/logic/AlertContent.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>

namespace talvo::monitor {

namespace {

constexpr int kSettleMs = 4000;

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
        runtime.showMailServerDialog();
        if (MailServerDialog* dialog = runtime.mailServerDialog())
            saved = Save(*dialog, dir.filePath(QStringLiteral("monitor-mail-server.png"))) && saved;
        QCoreApplication::exit(saved ? 0 : 1);
    });
}

}  // namespace talvo::monitor
