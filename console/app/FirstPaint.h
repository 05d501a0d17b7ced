#pragma once

#include <QObject>

class QWidget;

namespace talvo::console {

// Tells once when any part of `window` has been painted for the first time.
class FirstPaintWatcher final : public QObject {
    Q_OBJECT
public:
    explicit FirstPaintWatcher(QWidget& window);

signals:
    void painted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    bool done_ = false;
};

}  // namespace talvo::console
