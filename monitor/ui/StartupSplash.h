#pragma once

#include <QWidget>

class QProgressBar;

namespace talvo::monitor {

// The small window shown, with the hourglass cursor, while the monitor
// builds its windows; it goes when `finish()` is called or it is destroyed.
class StartupSplash : public QWidget {
    Q_OBJECT
public:
    explicit StartupSplash(const QString& caption);
    ~StartupSplash() override;
    StartupSplash(const StartupSplash&) = delete;
    StartupSplash& operator=(const StartupSplash&) = delete;

    // Moves the bar to `percent` and paints it at once: the event loop is
    // not running yet while the windows are built.
    void advance(int percent);
    void finish();

private:
    QProgressBar* bar_ = nullptr;
    bool cursorSet_ = false;
};

}  // namespace talvo::monitor
