#include "monitor/ui/MapWindow.h"

#include "monitor/ui/logic/SlotIndex.h"

#include "common/helpers/MessageBox.h"
#include "common/monitor/MonitorText.h"
#include "monitor/ui/MimicWindow.h"
#include "monitor/ui/logic/DescriptionLogic.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace talvo::monitor {

namespace {

constexpr int kLabelOffset = 19;
constexpr int kSideWidth = 147;
constexpr int kTickMs = 1000;
const QString kZoneMime = QStringLiteral("application/x-talvo-zone");

QColor DisplayColour(MarkerColour colour) {
    switch (colour) {
        case MarkerColour::White:
            return Qt::white;
        case MarkerColour::Black:
            return Qt::black;
        case MarkerColour::Red:
            return QColor(0xFF, 0x00, 0x00);
        case MarkerColour::Orange:
            return QColor(0xFF, 0x80, 0x40);
        case MarkerColour::Yellow:
            return QColor(0xFF, 0xFF, 0x00);
    }
    return Qt::white;
}

int ZoneOf(const QMimeData* data) {
    if (!data || !data->hasFormat(kZoneMime)) return 0;
    bool ok = false;
    const int zone = QString::fromLatin1(data->data(kZoneMime)).toInt(&ok);
    return ok && zone >= 1 && zone <= kZoneCount ? zone : 0;
}

// A surface markers are dropped on: the picture area or the side panel.
class DropArea : public QWidget {
public:
    using OnDrop = std::function<void(int zone, QPoint point)>;
    explicit DropArea(OnDrop onDrop) : onDrop_(std::move(onDrop)) { setAcceptDrops(true); }

    void setPicture(const QPixmap& picture) {
        picture_ = picture;
        scaled_ = QPixmap();
        update();
    }
    [[nodiscard]] bool hasPicture() const { return !picture_.isNull(); }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override {
        if (ZoneOf(event->mimeData()) != 0) event->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent* event) override {
        if (ZoneOf(event->mimeData()) != 0) event->acceptProposedAction();
    }
    void dropEvent(QDropEvent* event) override {
        const int zone = ZoneOf(event->mimeData());
        if (zone == 0) return;
        event->acceptProposedAction();
        onDrop_(zone, event->position().toPoint());
    }
    void paintEvent(QPaintEvent*) override {
        if (picture_.isNull()) return;
        // Scaled once per size: a marker's repaint must not scale the plan.
        if (scaled_.isNull() || scaledFor_ != size()) {
            scaled_ = picture_.size().width() > width() || picture_.size().height() > height()
                          ? picture_.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                          : picture_;
            scaledFor_ = size();
        }
        QPainter painter(this);
        painter.drawPixmap(0, 0, scaled_);
    }

private:
    OnDrop onDrop_;
    QPixmap picture_;
    QPixmap scaled_;
    QSize scaledFor_;
};

}  // namespace

ZoneMarker::ZoneMarker(int zone, QWidget* parent) : QWidget(parent), zone_(zone) {
    setObjectName(QStringLiteral("Shape%1").arg(zone));
    setFixedSize(kMarkerSize, kMarkerSize);
    setCursor(Qt::OpenHandCursor);
}

void ZoneMarker::setColour(const QColor& colour) {
    if (colour_ == colour) return;
    colour_ = colour;
    update();
}

void ZoneMarker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(colour_);
    painter.drawEllipse(rect().adjusted(1, 1, -1, -1));
}

void ZoneMarker::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    auto* mime = new QMimeData;
    mime->setData(kZoneMime, QByteArray::number(zone_));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(grab());
    drag->setHotSpot(event->position().toPoint());
    drag->exec(Qt::MoveAction);
}

MapWindow::MapWindow(MonitorState& state, StatusOf status, const MonitorTexts& texts,
                     Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), state_(state), status_(std::move(status)), texts_(texts), dialogs_(dialogs) {
    setObjectName(QStringLiteral("TGestMap"));
    setModal(true);
    timer_.setInterval(kTickMs);
    connect(&timer_, &QTimer::timeout, this, &MapWindow::colourTick);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    tabs_ = new QTabBar;
    tabs_->setObjectName(QStringLiteral("TabControl1"));
    tabs_->setFixedHeight(24);
    tabs_->setExpanding(false);
    connect(tabs_, &QTabBar::currentChanged, this, &MapWindow::onTabChanged);
    left->addWidget(tabs_);
    auto* picture = new DropArea([this](int zone, QPoint point) { dropOnPicture(zone, point); });
    picture->setObjectName(QStringLiteral("Image1"));
    picture_ = picture;
    left->addWidget(picture_, 1);
    layout->addLayout(left, 1);

    auto* side = new DropArea([this](int zone, QPoint) { dropOnSidePanel(zone); });
    side->setObjectName(QStringLiteral("SidePanel"));
    side->setFixedWidth(kSideWidth);
    side->setMinimumHeight(24 * kZoneCount + 40 + kMarkerSize + 8);
    side->setAutoFillBackground(true);
    side_ = side;
    add_ = new QPushButton(texts_.text(kAddPictureText, QStringLiteral("Add picture")), side_);
    add_->setObjectName(QStringLiteral("BitBtn1"));
    add_->setGeometry(4, 4, kSideWidth - 8, 26);
    connect(add_, &QPushButton::clicked, this, &MapWindow::onAddClicked);
    remove_ =
        new QPushButton(texts_.text(kRemovePictureText, QStringLiteral("Remove picture")), side_);
    remove_->setObjectName(QStringLiteral("BitBtn2"));
    remove_->setGeometry(4, 32, kSideWidth - 8, 26);
    connect(remove_, &QPushButton::clicked, this, &MapWindow::removePicture);
    layout->addWidget(side_);

    QFont labelFont(QStringLiteral("Arial"));
    labelFont.setPointSize(13);
    for (int zone = 1; zone <= kZoneCount; ++zone) {
        markers_[At(zone - 1)] = new ZoneMarker(zone, side_);
        auto* label = new QLabel(side_);
        label->setObjectName(QStringLiteral("Label%1").arg(zone));
        label->setFont(labelFont);
        labels_[At(zone - 1)] = label;
    }
}

PanelMaps& MapWindow::maps() { return state_.maps[At(panel_)]; }

ZoneMarker* MapWindow::marker(int zone) const { return markers_.at(At(zone - 1)); }
QLabel* MapWindow::label(int zone) const { return labels_.at(At(zone - 1)); }

bool MapWindow::pictureLoaded() const { return static_cast<DropArea*>(picture_)->hasPicture(); }

void MapWindow::rebuild() {
    panel_ = state_.flags.MapPanel >= 0 && state_.flags.MapPanel < kPanelCount
                 ? state_.flags.MapPanel
                 : 0;
    const MonitoredPanel& panel = state_.panels[At(panel_)];
    setWindowTitle(texts_.text(kMapsMenuText, QStringLiteral("Maps")) +
                   (panel.Name.isEmpty() ? QString() : QStringLiteral(":  ") + panel.Name));
    for (int zone = 1; zone <= kZoneCount; ++zone) {
        const QString& description = panel.Zone[At(zone - 1)];
        QLabel* text = label(zone);
        text->setText(description.isEmpty() ? DescriptionRowName(texts_, zone - 1) : description);
        text->adjustSize();
    }
    {
        const QSignalBlocker blocker(tabs_);
        while (tabs_->count() > 0) tabs_->removeTab(0);
        const int count = PictureCount(maps());
        for (int j = 0; j < count; ++j) tabs_->addTab(QFileInfo(maps().Pictures[At(j)]).fileName());
        tabs_->setCurrentIndex(count > 0 ? 0 : -1);
    }
    onTabChanged(tabs_->currentIndex());
    colourTick();
}

void MapWindow::onTabChanged(int index) {
    auto* picture = static_cast<DropArea*>(picture_);
    remove_->setEnabled(index >= 0);
    if (index < 0) {
        picture->setPicture({});
    } else {
        QImageReader reader(maps().Pictures[At(index)]);
        reader.setAutoTransform(true);
        const QImage image = reader.read();
        picture->setPicture(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
        if (image.isNull())
            ShowMessageBox(
                dialogs_,
                texts_.text(kPictureNotLoadedText, QStringLiteral("The picture cannot be loaded")),
                MessageKind::Information);
    }
    placeMarkers();
}

void MapWindow::placeMarkers() {
    for (int zone = 1; zone <= kZoneCount; ++zone) putMarker(zone);
}

void MapWindow::putMarker(int zone) {
    const MapPlacement& placement = maps().Zones[At(zone - 1)];
    ZoneMarker* shape = marker(zone);
    QLabel* text = label(zone);
    const bool placed = placement.Picture != kNotPlaced;
    QWidget* area = placed ? picture_ : side_;
    // A placed marker's stored top counts from the tab strip's top; the
    // side panel's from its own.
    const MapPlacement side = SidePanelPlacement(zone);
    const ShownPlace at = placed ? ShownPlaceOf(placement) : ShownPlace{side.Left, side.Top};
    if (shape->parentWidget() != area) {
        shape->setParent(area);
        text->setParent(area);
    }
    shape->move(at.left, at.top);
    text->move(at.left + kLabelOffset, at.top);
    const bool visible = !placed || placement.Picture == tabs_->currentIndex();
    shape->setVisible(visible);
    text->setVisible(visible);
}

void MapWindow::dropOnPicture(int zone, QPoint point) {
    const int tab = tabs_->currentIndex();
    if (tab < 0 || zone < 1 || zone > kZoneCount) return;
    const MapPlacement placement = DroppedPlacement(point.x(), point.y(), tab);
    PlaceMarker(maps(), zone, placement.Left, placement.Top, tab);
    putMarker(zone);
    state_.flags.Dirty = 1;
}

void MapWindow::dropOnSidePanel(int zone) {
    if (zone < 1 || zone > kZoneCount) return;
    ReturnMarker(maps(), zone);
    putMarker(zone);
    state_.flags.Dirty = 1;
}

bool MapWindow::addPicture(const QString& path) {
    int slot = -1;
    switch (AddMapPicture(maps(), path, &slot)) {
        case AddPicture::Empty:
            return false;
        case AddPicture::Full:
            ShowMessageBox(
                dialogs_, texts_.text(kEightPicturesText, QStringLiteral("Eight pictures already")),
                MessageKind::Information);
            return false;
        case AddPicture::NotAnsi:
            ShowMessageBox(dialogs_,
                           texts_
                               .text(kPicturePathCharactersText,
                                     QStringLiteral("The path of %1 has characters the "
                                                    "map file cannot hold"))
                               .arg(path),
                           MessageKind::Warning);
            return false;
        case AddPicture::PathTooLong:
            ShowMessageBox(
                dialogs_,
                texts_.text(kPicturePathTooLongText, QStringLiteral("The path of %1 is too long"))
                    .arg(path),
                MessageKind::Warning);
            return false;
        case AddPicture::Added:
            break;
    }
    state_.flags.Dirty = 1;
    {
        const QSignalBlocker blocker(tabs_);
        tabs_->addTab(QFileInfo(path).fileName());
        tabs_->setCurrentIndex(slot);
    }
    onTabChanged(slot);
    return true;
}

bool MapWindow::removePicture() {
    const int tab = tabs_->currentIndex();
    if (tab < 0) return false;
    if (ShowMessageBox(
            dialogs_,
            texts_.text(kRemovePictureQuestionText, QStringLiteral("Remove the picture %1?"))
                .arg(tabs_->tabText(tab)),
            MessageKind::Confirmation, MessageButtons::YesNoDefaultNo) != DialogAnswer::Yes)
        return false;
    if (!RemoveMapPicture(maps(), tab)) return false;
    state_.flags.Dirty = 1;
    rebuild();
    return true;
}

void MapWindow::onAddClicked() {
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns.append(QStringLiteral("*.") + QString::fromLatin1(format));
    const QString path = QFileDialog::getOpenFileName(
        this, texts_.text(kAddPictureText, QStringLiteral("Add picture")), QString(),
        QStringLiteral("(%1)").arg(patterns.join(QLatin1Char(' '))));
    if (!path.isEmpty()) addPicture(path);
}

void MapWindow::colourTick() {
    blinkPhase_ = (blinkPhase_ + 1) % 8;
    const PanelStatus& status = status_(panel_);
    // Markers and labels repaint only when their colour changes.
    for (int zone = 1; zone <= kZoneCount; ++zone) {
        const MarkerLook look = ZoneMarkerLook(status, zone, blinkPhase_);
        marker(zone)->setColour(DisplayColour(look.brush));
        QLabel* text = label(zone);
        QPalette palette = text->palette();
        const QColor font = DisplayColour(look.font);
        if (palette.color(QPalette::WindowText) != font) {
            palette.setColor(QPalette::WindowText, font);
            text->setPalette(palette);
        }
    }
}

void MapWindow::showEvent(QShowEvent* event) {
    // The mimic behind waits while the maps show the panel.
    if (auto* mimic = qobject_cast<MimicWindow*>(parentWidget())) mimic->suspendDisplay(true);
    rebuild();
    timer_.start();
    QDialog::showEvent(event);
}

void MapWindow::hideEvent(QHideEvent* event) {
    timer_.stop();
    if (auto* mimic = qobject_cast<MimicWindow*>(parentWidget())) mimic->suspendDisplay(false);
    QDialog::hideEvent(event);
}

}  // namespace talvo::monitor
