#pragma once

#include "common/i18n/LanguageTable.h"
#include "common/platform/ProgressSink.h"
#include "common/transfer/ProgressModel.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace talvo::console {

// The progress window of the panel transfers. It draws the progress
// model's state whenever the model forwards a message; "Stop" goes back to
// the model. Fixed size, centred on the desktop, never modal.
class TfrmProgress final : public QDialog, public ProgressSink {
    Q_OBJECT
public:
    explicit TfrmProgress(const i18n::LanguageTable& texts, QWidget* parent = nullptr);

    // The model whose state this window shows.
    void attach(const transfer::ProgressModel& model) { model_ = &model; }

    void post(ProgressAction action, int value = 0) override;
    void setSectionTitle(const QString& title) override;
    void setStopEnabled(bool enabled) override;
    void processEvents() override;

    [[nodiscard]] QLabel* label() const { return label_; }
    [[nodiscard]] QProgressBar* bar() const { return bar_; }
    [[nodiscard]] QPushButton* stopButton() const { return btnStop_; }

signals:
    void stopClicked();

protected:
    void showEvent(QShowEvent* event) override;
    // A transfer runs: the window closes only when the transfer hides it.
    void reject() override {}

private:
    void showModelState();
    void onStopClicked();

    const i18n::LanguageTable& texts_;
    const transfer::ProgressModel* model_ = nullptr;
    QLabel* label_;
    QProgressBar* bar_;
    QPushButton* btnStop_;
};

}  // namespace talvo::console
