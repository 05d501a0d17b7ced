#include "console/ui/PatternSquare.h"

#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace talvo::console {

namespace {

constexpr int kSquareSide = 28;
constexpr int kPictureSide = 18;

}  // namespace

PatternSquare::PatternSquare(int number, QWidget* parent) : QFrame(parent), number_(number) {
    setObjectName(QStringLiteral("Shape%1").arg(number));
    setFrameShape(QFrame::Box);
    setFixedSize(kSquareSide, kSquareSide);
    setAutoFillBackground(true);
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("Image%1").arg(number));
    picture_->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(picture_);
    setOn(false);
}

void PatternSquare::setOn(bool on) {
    on_ = on;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, on ? Qt::red : Qt::white);
    setPalette(colours);
    const QStyle::StandardPixmap pixmap = on ? QStyle::SP_MediaVolume : QStyle::SP_MediaVolumeMuted;
    picture_->setPixmap(style()->standardIcon(pixmap).pixmap(kPictureSide, kPictureSide));
}

void PatternSquare::mousePressEvent(QMouseEvent* event) {
    // The picture takes no clicks of its own: they reach the square.
    if (event->button() == Qt::LeftButton) {
        emit toggleRequested();
        event->accept();
        return;
    }
    QFrame::mousePressEvent(event);
}

}  // namespace talvo::console
