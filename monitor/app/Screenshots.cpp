#include "monitor/app/Screenshots.h"

#include "common/monitor/Autostart.h"
#include "common/widgets/Screenshots.h"
#include "monitor/ui/AlertPopup.h"
#include "monitor/ui/ArchiveWindow.h"
#include "monitor/ui/DescriptionEditor.h"
#include "monitor/ui/LogViewer.h"
#include "monitor/ui/MailServerDialog.h"
#include "monitor/ui/MapWindow.h"
#include "monitor/ui/MimicWindow.h"
#include "monitor/ui/MonitorRuntime.h"
#include "monitor/ui/SettingsDialog.h"
#include "monitor/ui/logic/AlertContent.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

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

// A floor plan drawn for the map's picture: rooms, doors and their names.
QString DrawFloorPlan(const QString& folder) {
    QImage plan(1000, 640, QImage::Format_RGB32);
    plan.fill(QColor(0xF4, 0xF1, 0xE8));
    QPainter painter(&plan);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 6));
    painter.drawRect(20, 20, 960, 600);
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 3));
    const QRect rooms[] = {{20, 20, 320, 280},
                           {340, 20, 320, 280},
                           {660, 20, 320, 280},
                           {20, 300, 480, 320},
                           {500, 300, 480, 320}};
    const char* names[] = {"Office", "Meeting room", "Kitchen", "Warehouse", "Loading bay"};
    QFont font(QStringLiteral("Sans"));
    font.setPointSize(16);
    painter.setFont(font);
    for (std::size_t i = 0; i < std::size(rooms); ++i) {
        painter.drawRect(rooms[i]);
        painter.drawText(rooms[i].adjusted(12, 12, -12, -12), Qt::AlignLeft | Qt::AlignTop,
                         QString::fromLatin1(names[i]));
    }
    const QString path = QDir(folder).filePath(QStringLiteral("ground-floor.png"));
    return plan.save(path) ? path : QString();
}

// The settings window, the description editor and the site map of `panel`,
// each on a copy of the state so that nothing the program holds changes.
void SaveSettingsWindows(MonitorRuntime& runtime, int panel, ScreenshotFolder& folder) {
    const MonitorTexts& texts = runtime.texts();
    {
        MonitorState copy = runtime.state();
        SettingsDialog settings(copy, texts, *runtime.dialogs(),
                                {AutostartPlacesOfProcess(), QString(), QString()});
        settings.show();
        folder.save(settings, QStringLiteral("monitor-settings.png"));
    }
    {
        MonitorState copy = runtime.state();
        DescriptionEditor editor(copy, std::max(panel, 0), texts, *runtime.dialogs());
        editor.show();
        folder.save(editor, QStringLiteral("monitor-descriptions.png"));
    }
    QTemporaryDir pictures;
    const QString plan = DrawFloorPlan(pictures.path());
    MonitorState copy = runtime.state();
    copy.flags.MapPanel = std::max(panel, 0);
    PanelMaps& maps = copy.maps[static_cast<std::size_t>(copy.flags.MapPanel)];
    maps = PanelMaps{};
    maps.Pictures[0] = plan;
    const QPoint spots[] = {{120, 140}, {460, 140}, {780, 140}, {200, 420}, {380, 540}, {680, 420}};
    for (int zone = 1; zone <= static_cast<int>(std::size(spots)); ++zone)
        maps.Zones[static_cast<std::size_t>(zone - 1)] = {spots[zone - 1].x(), spots[zone - 1].y(),
                                                          0};
    MapWindow map(
        copy, [&runtime](int p) -> const PanelStatus& { return runtime.poller().status(p); }, texts,
        *runtime.dialogs());
    map.resize(1280, 800);
    map.show();
    map.colourTick();
    if (plan.isEmpty())
        folder.fail(QStringLiteral("could not draw the floor plan"));
    else
        folder.save(map, QStringLiteral("monitor-map.png"));
}

// The viewer once it has read `panel`'s ring (or given up), then the rows
// archived and the archive window with the query's result; ends the program.
void ShootLogWindows(MonitorRuntime& runtime, const ScreenshotFolder& shots, int panel) {
    runtime.showLogViewer(panel);
    auto* check = new QTimer(&runtime);
    check->setInterval(kLogCheckMs);
    QObject::connect(check, &QTimer::timeout, &runtime,
                     [&runtime, folder = shots, check, checks = 0]() mutable {
                         LogViewer& viewer = runtime.logViewer();
                         if (viewer.reading() && ++checks < kLogChecks) return;
                         check->stop();
                         check->deleteLater();
                         folder.save(viewer, QStringLiteral("monitor-log-viewer.png"));
                         if (viewer.archiveButton()->isEnabled()) viewer.archiveButton()->click();
                         viewer.closeButton()->click();
                         ArchiveWindow& archive = runtime.archiveWindow();
                         runtime.showArchive();
                         archive.resize(1000, 600);
                         archive.queryButton()->click();
                         folder.save(archive, QStringLiteral("monitor-archive.png"));
                         QCoreApplication::exit(folder.allSaved() ? 0 : 1);
                     });
    check->start();
}

}  // namespace

void TakeScreenshotsLater(MonitorRuntime& runtime, const QString& folder) {
    QTimer::singleShot(kSettleMs, &runtime, [&runtime, folder] {
        ScreenshotFolder shots(folder);
        (void)shots.create();
        const int panel = PanelToShow(runtime);
        runtime.showMimic(panel);
        runtime.mimic().resize(1280, 800);
        for (int i = 0; i < 3; ++i) runtime.mimic().displayTick();
        shots.save(runtime.mimic(), QStringLiteral("monitor-mimic.png"));
        if (panel >= 0) {
            const NewEventFlags events =
                ComputeNewEventFlags(PanelStatus{}, runtime.poller().status(panel));
            const AlertContent alert = BuildAlert(panel, events, runtime.state(), runtime.texts());
            if (!alert.empty()) {
                runtime.popup().showAlert(alert, QString());
                shots.save(runtime.popup(), QStringLiteral("monitor-alert.png"));
            }
        }
        SaveSettingsWindows(runtime, panel, shots);
        runtime.showMailServerDialog();
        if (MailServerDialog* dialog = runtime.mailServerDialog()) {
            shots.save(*dialog, QStringLiteral("monitor-mail-server.png"));
            dialog->close();
        }
        if (panel < 0) {
            QCoreApplication::exit(shots.allSaved() ? 0 : 1);
            return;
        }
        ShootLogWindows(runtime, shots, panel);
    });
}

}  // namespace talvo::monitor
