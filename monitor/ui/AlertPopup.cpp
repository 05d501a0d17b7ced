#include "monitor/ui/AlertPopup.h"

#include "monitor/ui/AlertSound.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPolygon>
#include <QPushButton>
#include <QRegion>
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
        case AlertLevel::Fault:
            return Qt::yellow;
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
    auto* buttons = new QHBoxLayout;
    showMimic_ = new QPushButton(texts_.text(155, QStringLiteral("Show")));
    showMimic_->setObjectName(QStringLiteral("BitBtn1"));
    map_ = new QPushButton(texts_.text(156, QStringLiteral("Maps")));
    map_->setObjectName(QStringLiteral("BitBtn2"));
    close_ = new QPushButton(texts_.text(154, QStringLiteral("Close")));
    close_->setObjectName(QStringLiteral("BitBtn3"));
    buttons->addWidget(showMimic_);
    buttons->addWidget(map_);
    buttons->addWidget(close_);
    layout->addLayout(buttons);
    connect(showMimic_, &QPushButton::clicked, this, [this] {
        const int panel = alert_.panel;
        close();
        emit showPanelRequested(panel);
    });
    connect(map_, &QPushButton::clicked, this, [this] {
        const int panel = alert_.panel;
        close();
        emit mapRequested(panel);
    });
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
}

void AlertPopup::retranslate() {
    showMimic_->setText(texts_.text(155, QStringLiteral("Show")));
    map_->setText(texts_.text(156, QStringLiteral("Maps")));
    close_->setText(texts_.text(154, QStringLiteral("Close")));
}

void AlertPopup::showAlert(const AlertContent& alert, const QString& soundFile) {
    if (isVisible()) close();
    alert_ = alert;
    fill_ = AlertColour(alert.level);
    panel_->setText(alert.panelName);
    event_->setText(alert.firstEventName);
    memo_->setPlainText(alert.memo.join(QLatin1Char('\n')));
    sound_.play(soundFile);
    show();
    raise();
    update();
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
    sound_.stop();
    QWidget::closeEvent(event);
}

void AlertPopup::mousePressEvent(QMouseEvent* event) {
    dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void AlertPopup::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) move(event->globalPosition().toPoint() - dragOffset_);
}

}  // namespace talvo::monitor
