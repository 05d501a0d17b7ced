#include "monitor/ui/AlertPopup.h"

#include "common/monitor/MonitorText.h"
#include "monitor/ui/AlertSound.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPolygon>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

namespace talvo::monitor {

namespace {

QPolygon Octagon() {
    return QPolygon({QPoint(112, 2), QPoint(262, 2), QPoint(375, 112), QPoint(375, 262),
                     QPoint(262, 375), QPoint(112, 375), QPoint(0, 262), QPoint(0, 112)});
}

}  // namespace

QColor AlertColour(AlertLevel level) {
    switch (level) {
        case AlertLevel::Alarm:
            return Qt::red;
        case AlertLevel::PreAlarm:
            return QColor(0xFF, 0x80, 0x40);
        case AlertLevel::Extinguishing:
            return QColor(0xDC, 0x14, 0x3C);
        case AlertLevel::Fault:
        case AlertLevel::LinkLost:
            return Qt::yellow;
        case AlertLevel::Other:
        case AlertLevel::None:
            return Qt::lightGray;
    }
    return Qt::lightGray;
}

AlertPopup::AlertPopup(const MonitorTexts& texts, AlertSound& sound, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus),
      texts_(texts),
      sound_(sound) {
    setObjectName(QStringLiteral("TForm6"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(376, 376);
    setMask(QRegion(Octagon()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(70, 40, 70, 50);
    panel_ = new QLabel;
    panel_->setObjectName(QStringLiteral("Label1"));
    event_ = new QLabel;
    event_->setObjectName(QStringLiteral("Label2"));
    for (QLabel* label : {panel_, event_}) {
        label->setAlignment(Qt::AlignCenter);
        // A zone description can be longer than the octagon is wide.
        label->setWordWrap(true);
        QFont font = label->font();
        font.setBold(true);
        font.setPointSize(font.pointSize() + 3);
        label->setFont(font);
        layout->addWidget(label);
    }
    memo_ = new QPlainTextEdit;
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setReadOnly(true);
    memo_->setStyleSheet(QStringLiteral("background: #fffbf0;"));
    layout->addWidget(memo_, 1);
    pendingLabel_ = new QLabel;
    pendingLabel_->setObjectName(QStringLiteral("PendingLabel"));
    layout->addWidget(pendingLabel_);
    list_ = new QListWidget;
    list_->setObjectName(QStringLiteral("PendingList"));
    list_->setMaximumHeight(64);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setTextElideMode(Qt::ElideRight);
    list_->setStyleSheet(QStringLiteral("background: #fffbf0;"));
    layout->addWidget(list_);
    pendingLabel_->hide();
    list_->hide();
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row != shown_) showPending(row);
    });
    auto* buttons = new QHBoxLayout;
    showMimic_ = new QPushButton(texts_.text(kShowText, QStringLiteral("Show")));
    showMimic_->setObjectName(QStringLiteral("BitBtn1"));
    map_ = new QPushButton(texts_.text(kMapsButtonText, QStringLiteral("Maps")));
    map_->setObjectName(QStringLiteral("BitBtn2"));
    close_ = new QPushButton(texts_.text(kCloseText, QStringLiteral("Close")));
    close_->setObjectName(QStringLiteral("BitBtn3"));
    buttons->addWidget(showMimic_);
    buttons->addWidget(map_);
    buttons->addWidget(close_);
    layout->addLayout(buttons);
    connect(showMimic_, &QPushButton::clicked, this, [this] {
        const int panel = alert().panel;
        close();
        emit showPanelRequested(panel);
    });
    connect(map_, &QPushButton::clicked, this, [this] {
        const int panel = alert().panel;
        close();
        emit mapRequested(panel);
    });
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
}

void AlertPopup::retranslate() {
    fillList();
    showMimic_->setText(texts_.text(kShowText, QStringLiteral("Show")));
    map_->setText(texts_.text(kMapsButtonText, QStringLiteral("Maps")));
    close_->setText(texts_.text(kCloseText, QStringLiteral("Close")));
}

const AlertContent& AlertPopup::alert() const {
    if (shown_ < 0 || static_cast<std::size_t>(shown_) >= queue_.size()) return none_;
    return queue_.entries()[static_cast<std::size_t>(shown_)].alert;
}

bool AlertPopup::showAlert(const AlertContent& alert, const QString& soundFile) {
    const bool wasShown = isVisible();
    const std::size_t at = queue_.add({alert, soundFile}, alert.level);
    const bool onTop = at == 0 || !wasShown;
    if (onTop) {
        showPending(0);
        sound_.play(queue_.entries().front().sound);
    } else {
        // The one the operator is reading stays in front of him.
        if (shown_ >= 0 && at <= static_cast<std::size_t>(shown_)) ++shown_;
        fillList();
    }
    if (!wasShown) show();
    raise();
    return onTop;
}

void AlertPopup::showPending(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= queue_.size()) return;
    shown_ = row;
    const AlertContent& shown = alert();
    fill_ = AlertColour(shown.level);
    panel_->setText(shown.panelName);
    event_->setText(shown.firstEventName);
    memo_->setPlainText(shown.memo.join(QLatin1Char('\n')));
    fillList();
    update();
}

void AlertPopup::fillList() {
    const QSignalBlocker block(list_);
    list_->clear();
    for (const PendingAlert& pending : queue_.entries()) {
        const AlertContent& a = pending.alert;
        auto* item = new QListWidgetItem(LevelName(texts_, a.level) + QStringLiteral(" - ") +
                                         a.panelName + QStringLiteral(" - ") + a.firstEventName);
        item->setBackground(AlertColour(a.level).lighter(150));
        item->setToolTip(item->text());
        list_->addItem(item);
    }
    list_->setCurrentRow(shown_);
    const bool several = queue_.size() > 1;
    pendingLabel_->setText(
        texts_.text(alert_ui_text::kPendingAlerts, QStringLiteral("Alerts waiting: %1"))
            .arg(queue_.size()));
    pendingLabel_->setVisible(several);
    list_->setVisible(several);
}

void AlertPopup::showEvent(QShowEvent* event) {
    // Each new popup comes up in the middle of the screen; one that was
    // dragged aside keeps its place while alerts join it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QWidget::showEvent(event);
}

QString AlertPopup::panelLabel() const { return panel_->text(); }
QString AlertPopup::eventLabel() const { return event_->text(); }
QString AlertPopup::memoText() const { return memo_->toPlainText(); }

void AlertPopup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 10));
    painter.setBrush(fill_);
    painter.drawPolygon(Octagon());
}

void AlertPopup::closeEvent(QCloseEvent* event) {
    // Closing acknowledges every waiting alert.
    sound_.stop();
    queue_.clear();
    shown_ = -1;
    QWidget::closeEvent(event);
}

void AlertPopup::mousePressEvent(QMouseEvent* event) {
    dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void AlertPopup::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) move(event->globalPosition().toPoint() - dragOffset_);
}

}  // namespace talvo::monitor
