#include "monitor/ui/LedWidget.h"

#include <QPainter>

namespace talvo::monitor {

QColor DisplayColour(LedColour colour) {
    switch (colour) {
        case LedColour::Grey:
            return {0x80, 0x80, 0x80};
        case LedColour::Red:
            return {0xFF, 0x00, 0x00};
        case LedColour::Yellow:
            return {0xFF, 0xFF, 0x00};
        case LedColour::Green:
            return {0x00, 0x80, 0x00};
    }
    return Qt::gray;
}

LedWidget::LedWidget(QWidget* parent) : QWidget(parent) { setFixedSize(17, 17); }

void LedWidget::setColour(LedColour colour) {
    if (colour == colour_) return;
    colour_ = colour;
    update();
}

void LedWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(DisplayColour(colour_));
    painter.drawEllipse(QRectF(1, 1, 15, 15));
}

}  // namespace talvo::monitor
