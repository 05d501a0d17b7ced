#pragma once

#include "common/monitor/MonitorState.h"
#include "common/monitor/poll/PanelStatus.h"
#include "common/platform/Dialogs.h"
#include "monitor/ui/logic/MapLogic.h"
#include "monitor/ui/logic/MonitorTexts.h"

#include <QDialog>
#include <QPixmap>
#include <QTimer>

#include <array>
#include <functional>

class QLabel;
class QPushButton;
class QTabBar;

namespace talvo::monitor {

// One zone's marker: a circle in the colour of its zone, dragged between
// the side panel and the picture.
class ZoneMarker : public QWidget {
    Q_OBJECT
public:
    ZoneMarker(int zone, QWidget* parent = nullptr);
    [[nodiscard]] int zone() const { return zone_; }
    [[nodiscard]] QColor colour() const { return colour_; }
    void setColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int zone_;
    QColor colour_ = Qt::white;
};

// The site maps (`TGestMap`) of the panel chosen in the mimic (panel 0
// when none): up to eight pictures on tabs, the 24 zone markers on them or
// on the side panel, coloured every second from the panel's status.
class MapWindow : public QDialog {
    Q_OBJECT
public:
    using StatusOf = std::function<const PanelStatus&(int panel)>;

    MapWindow(MonitorState& state, StatusOf status, const MonitorTexts& texts, Dialogs& dialogs,
              QWidget* parent = nullptr);

    // Builds the window again from the panel's maps: labels, tabs, markers
    // and the picture of the selected tab.
    void rebuild();
    // Adds `path` as the panel's next picture; false when refused.
    bool addPicture(const QString& path);
    // Removes the selected tab's picture (after asking); false when not.
    bool removePicture();
    // A marker dropped at `point` of the picture area, or on the side panel.
    void dropOnPicture(int zone, QPoint point);
    void dropOnSidePanel(int zone);
    // One second: the blink phase and the markers' colours.
    void colourTick();

    [[nodiscard]] int panel() const { return panel_; }
    [[nodiscard]] QTabBar* tabs() const { return tabs_; }
    [[nodiscard]] QWidget* pictureArea() const { return picture_; }
    [[nodiscard]] QWidget* sidePanel() const { return side_; }
    [[nodiscard]] ZoneMarker* marker(int zone) const;
    [[nodiscard]] QLabel* label(int zone) const;
    [[nodiscard]] bool pictureLoaded() const;
    [[nodiscard]] bool ticking() const { return timer_.isActive(); }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void onTabChanged(int index);
    void placeMarkers();
    void putMarker(int zone);
    void onAddClicked();
    [[nodiscard]] PanelMaps& maps();

    MonitorState& state_;
    StatusOf status_;
    const MonitorTexts& texts_;
    Dialogs& dialogs_;
    int panel_ = 0;
    int blinkPhase_ = 0;
    QTimer timer_;
    QTabBar* tabs_ = nullptr;
    QWidget* picture_ = nullptr;
    QWidget* side_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* remove_ = nullptr;
    std::array<ZoneMarker*, kZoneCount> markers_{};
    std::array<QLabel*, kZoneCount> labels_{};
};

}  // namespace talvo::monitor
