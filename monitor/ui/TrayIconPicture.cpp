#include "monitor/ui/TrayIconPicture.h"

#include "monitor/ui/AlertPopup.h"

#include <QPainter>
#include <QPixmap>

namespace talvo::monitor {

QIcon TrayIconPicture(AlertLevel worst) {
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(QColor(0xD7, 0xCC, 0x9F));
    painter.drawRoundedRect(QRectF(2, 2, 28, 28), 4, 4);
    const QColor lamp = worst == AlertLevel::None ? QColor(0x00, 0x80, 0x00) : AlertColour(worst);
    painter.setBrush(lamp);
    painter.drawEllipse(QRectF(8, 8, 16, 16));
    painter.end();
    return QIcon(picture);
}

}  // namespace talvo::monitor
