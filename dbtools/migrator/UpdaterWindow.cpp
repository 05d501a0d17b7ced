#include "dbtools/migrator/UpdaterWindow.h"

#include "dbtools/migrator/Updater.h"

#include "common/widgets/WaitCursor.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace talvo::migrator {
namespace {

QLabel* RedLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(palette);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

}  // namespace

// Design captions; the language file replaces them when it can be read.
UpdaterWindow::UpdaterWindow(QWidget* parent)
    : QWidget(parent),
      panel_(new QFrame(this)),
      pleaseWait_(RedLabel(QStringLiteral("Attendere prego!"), panel_)),
      fileInWork_(RedLabel(QStringLiteral("Nome del file in creazione : "), panel_)),
      databaseLabel_(new QLabel(panel_)),
      tableLabel_(new QLabel(panel_)),
      ok_(new QPushButton(QStringLiteral("OK"), this)),
      cancel_(new QPushButton(QStringLiteral("Cancel"), this)) {
    setObjectName(QStringLiteral("TfrmCreafile"));
    setWindowTitle(QStringLiteral("Update Database"));
    panel_->setFrameShape(QFrame::StyledPanel);
    auto* panelLayout = new QVBoxLayout(panel_);
    panelLayout->addWidget(pleaseWait_);
    panelLayout->addWidget(databaseLabel_);
    auto* tableRow = new QHBoxLayout;
    tableRow->addWidget(fileInWork_);
    tableRow->addWidget(tableLabel_, 1);
    panelLayout->addLayout(tableRow);
    panel_->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel_);
    layout->addLayout(buttons);
    setMinimumWidth(420);
}

bool UpdaterWindow::start(Updater& updater) {
    updater_ = &updater;
    show();
    if (!updater.prepare()) return false;
    ok_->hide();
    cancel_->hide();
    QTimer::singleShot(100, this, &UpdaterWindow::timerFired);
    return true;
}

void UpdaterWindow::timerFired() {
    {
        const WaitCursor busy;
        updater_->run();
    }
    close();
}

void UpdaterWindow::setTexts(const QString& caption, const QString& pleaseWait,
                             const QString& fileInWork, const QString& ok, const QString& cancel) {
    setWindowTitle(caption);
    pleaseWait_->setText(pleaseWait);
    fileInWork_->setText(fileInWork);
    ok_->setText(ok);
    cancel_->setText(cancel);
}

void UpdaterWindow::setDatabaseLabel(const QString& text) { databaseLabel_->setText(text); }

void UpdaterWindow::setTableLabel(const QString& text) { tableLabel_->setText(text); }

void UpdaterWindow::showPanel() {
    panel_->show();
    repaint();
}

void UpdaterWindow::beep() { QApplication::beep(); }

void UpdaterWindow::processEvents() { QApplication::processEvents(); }

}  // namespace talvo::migrator
