#include "console/app/FirstPaint.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace talvo::console {

FirstPaintWatcher::FirstPaintWatcher(QWidget& window) : window_(window) {
    qApp->installEventFilter(this);
}

bool FirstPaintWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (!done_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == &window_) {
        done_ = true;
        qApp->removeEventFilter(this);
        emit painted();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace talvo::console
