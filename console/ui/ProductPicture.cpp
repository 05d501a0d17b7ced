#include "console/ui/ProductPicture.h"

#include <QPainter>

namespace talvo::console {

QPixmap ProductPicture() {
    QPixmap picture(220, 150);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 20, 20), 2));
    p.setBrush(QColor(200, 40, 40));
    p.drawRoundedRect(QRectF(10, 10, 200, 130), 12, 12);
    p.setBrush(QColor(230, 230, 220));
    p.drawRoundedRect(QRectF(30, 28, 160, 40), 4, 4);
    const QColor leds[] = {Qt::green, Qt::yellow, Qt::red, Qt::yellow, Qt::green};
    for (int i = 0; i < 5; ++i) {
        p.setBrush(leds[i]);
        p.drawEllipse(QPointF(50 + i * 30, 95), 7, 7);
    }
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(70, 115, 80, 10));
    return picture;
}

}  // namespace talvo::console
