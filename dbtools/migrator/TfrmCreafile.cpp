#include "dbtools/migrator/TfrmCreafile.h"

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
TfrmCreafile::TfrmCreafile(QWidget* parent)
    : QWidget(parent),
      panel_(new QFrame(this)),
      pleaseWait_(RedLabel(QStringLiteral("Attendere prego!"), panel_)),
      fileInWork_(RedLabel(QStringLiteral("Nome del file in creazione : "), panel_)),
      databaseLabel_(new QLabel(panel_)),
      tableLabel_(new QLabel(panel_)),
      ok_(new QPushButton(QStringLiteral("OK"), this)),
      cancel_(new QPushButton(QStringLiteral("Cancel"), this)) {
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

bool TfrmCreafile::start(Updater& updater) {
    updater_ = &updater;
    show();
    if (!updater.prepare()) return false;
    ok_->hide();
    cancel_->hide();
    QTimer::singleShot(100, this, &TfrmCreafile::timerFired);
    return true;
}

void TfrmCreafile::timerFired() {
    {
        const WaitCursor busy;
        updater_->run();
    }
    close();
}

void TfrmCreafile::setTexts(const QString& caption, const QString& pleaseWait,
                            const QString& fileInWork, const QString& ok, const QString& cancel) {
    setWindowTitle(caption);
    pleaseWait_->setText(pleaseWait);
    fileInWork_->setText(fileInWork);
    ok_->setText(ok);
    cancel_->setText(cancel);
}

void TfrmCreafile::setDatabaseLabel(const QString& text) { databaseLabel_->setText(text); }

void TfrmCreafile::setTableLabel(const QString& text) { tableLabel_->setText(text); }

void TfrmCreafile::showPanel() {
    panel_->show();
    repaint();
}

void TfrmCreafile::beep() { QApplication::beep(); }

void TfrmCreafile::processEvents() { QApplication::processEvents(); }

}  // namespace talvo::migrator
