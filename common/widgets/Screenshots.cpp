#include "common/widgets/Screenshots.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <utility>

namespace talvo {

QString TakeScreenshotsArgument(QStringList& arguments) {
    const qsizetype at = arguments.indexOf(QStringLiteral("--screenshots"));
    if (at < 0 || at + 1 >= arguments.size()) return {};
    QString folder = arguments.at(at + 1);
    arguments.remove(at, 2);
    return folder;
}

ScreenshotFolder::ScreenshotFolder(QString path) : folder_(std::move(path)) {}

bool ScreenshotFolder::create() {
    if (QDir().mkpath(folder_)) return true;
    std::fprintf(stderr, "could not create %s\n", folder_.toLocal8Bit().constData());
    allSaved_ = false;
    return false;
}

void ScreenshotFolder::fail(const QString& why) {
    std::fprintf(stderr, "%s\n", why.toLocal8Bit().constData());
    allSaved_ = false;
}

QString ScreenshotFolder::filePath(const QString& name) const {
    return QDir(folder_).filePath(name);
}

bool ScreenshotFolder::save(QWidget& widget, const QString& name) {
    QApplication::processEvents();
    const QString path = filePath(name);
    if (widget.grab().save(path)) return true;
    std::fprintf(stderr, "could not write %s\n", path.toLocal8Bit().constData());
    allSaved_ = false;
    return false;
}

}  // namespace talvo
