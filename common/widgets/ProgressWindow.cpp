#include "common/widgets/ProgressWindow.h"

#include "common/widgets/FormLayout.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace talvo {

ProgressWindow::ProgressWindow(std::function<QString()> stopCaption, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      stopCaption_(std::move(stopCaption)),
      label_(new QLabel(this)),
      bar_(new QProgressBar(this)),
      btnStop_(new QPushButton(this)) {
    setObjectName(QStringLiteral("TfrmProgress"));
    setModal(false);
    label_->setObjectName(QStringLiteral("lblSection"));
    bar_->setObjectName(QStringLiteral("pbProgress"));
    bar_->setTextVisible(false);
    btnStop_->setObjectName(QStringLiteral("btnStop"));
    connect(btnStop_, &QPushButton::clicked, this, &ProgressWindow::onStopClicked);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(bar_);
    layout->addWidget(btnStop_, 0, Qt::AlignHCenter);
    setFixedSize(360, 120);
}

void ProgressWindow::showEvent(QShowEvent* event) {
    if (stopCaption_) btnStop_->setText(stopCaption_());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desk = screen->availableGeometry();
        move(desk.center() - rect().center());
    }
    QDialog::showEvent(event);
}

void ProgressWindow::post(ProgressAction action, int /*value*/) {
    if (action == ProgressAction::Hide) {
        bar_->setValue(bar_->maximum());
        hide();
        return;
    }
    if (model_ != nullptr && model_->visible() && !isVisible()) show();
    showModelState();
}

void ProgressWindow::showModelState() {
    if (model_ == nullptr) return;
    setWindowTitle(model_->caption());
    label_->setText(model_->label());
    bar_->setMaximum(std::max(model_->maximum(), 1));
    bar_->setValue(std::min(model_->position(), bar_->maximum()));
}

void ProgressWindow::setSectionTitle(const QString& /*title*/) {
    // The model keeps the title; it reaches the window with messages 1 and 4.
}

void ProgressWindow::setStopEnabled(bool enabled) { btnStop_->setEnabled(enabled); }

void ProgressWindow::processEvents() {
    // The model fills the bar before it pauses on hiding: draw that first.
    if (isVisible()) showModelState();
    QCoreApplication::processEvents();
}

void ProgressWindow::onStopClicked() { emit stopClicked(); }

}  // namespace talvo
