#pragma once

#include "common/platform/ProgressModel.h"
#include "common/platform/ProgressSink.h"

#include <QDialog>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace talvo {

// The progress window of every program's long work (panel transfers,
// database copies, restructures, printing). It draws the progress model's
// state whenever the model forwards a message; "Stop" goes back to the
// model. Fixed size, centred on the desktop, never modal.
class ProgressWindow final : public QDialog, public ProgressSink {
    Q_OBJECT
public:
    // `stopCaption` gives the button's text each time the window is shown, in
    // the program's language of that moment.
    explicit ProgressWindow(std::function<QString()> stopCaption, QWidget* parent = nullptr);

    // The model whose state this window shows.
    void attach(const ProgressModel& model) { model_ = &model; }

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

    std::function<QString()> stopCaption_;
    const ProgressModel* model_ = nullptr;
    QLabel* label_;
    QProgressBar* bar_;
    QPushButton* btnStop_;
};

}  // namespace talvo
