#include "monitor/ui/StartupSplash.h"

#include <QApplication>
#include <QProgressBar>
#include <QVBoxLayout>

namespace talvo::monitor {

StartupSplash::StartupSplash(const QString& caption)
    : QWidget(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("TSplashForm"));
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    bar_ = new QProgressBar;
    bar_->setRange(0, 100);
    bar_->setFormat(caption);
    bar_->setTextVisible(true);
    layout->addWidget(bar_);
    resize(320, 60);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    cursorSet_ = true;
    show();
    QApplication::processEvents();
}

StartupSplash::~StartupSplash() { finish(); }

void StartupSplash::advance(int percent) {
    bar_->setValue(percent);
    bar_->repaint();
}

void StartupSplash::finish() {
    hide();
    if (cursorSet_) {
        QApplication::restoreOverrideCursor();
        cursorSet_ = false;
    }
}

}  // namespace talvo::monitor
