#pragma once

#include "dbtools/migrator/UpdaterView.h"

#include <QWidget>

class QLabel;
class QFrame;
class QPushButton;

namespace talvo::migrator {

class Updater;

// The updater's window: a panel with two red labels and the database and
// table labels. It runs the updater once, from a 100 ms timer, then closes.
class UpdaterWindow final : public QWidget, public UpdaterView {
    Q_OBJECT
public:
    explicit UpdaterWindow(QWidget* parent = nullptr);
    // Prepares the run when the window is shown; false: the user declined.
    bool start(Updater& updater);

    void setTexts(const QString& caption, const QString& pleaseWait, const QString& fileInWork,
                  const QString& ok, const QString& cancel) override;
    void setDatabaseLabel(const QString& text) override;
    void setTableLabel(const QString& text) override;
    void showPanel() override;
    void beep() override;
    void processEvents() override;

private:
    void timerFired();

    Updater* updater_ = nullptr;
    QFrame* panel_;
    QLabel* pleaseWait_;
    QLabel* fileInWork_;
    QLabel* databaseLabel_;
    QLabel* tableLabel_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace talvo::migrator
