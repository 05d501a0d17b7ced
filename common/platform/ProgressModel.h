#pragma once

#include "common/platform/Clock.h"
#include "common/platform/ProgressSink.h"

#include <QString>

namespace talvo {

// The rules of the progress window, kept apart from its drawing; every
// program's long work goes through it. Showing resets the bar, empties
// caption and label and clears the abort request; hiding fills the bar and
// pauses 500 ms; every message lets the user interface process its events.
// The window draws this model's state when a message is forwarded to it.
class ProgressModel final : public ProgressSink {
public:
    // `abortRequested` is the flag the work tests between its steps ("Stop"
    // sets it); the panel link passes its TransferFlags::AbortRequested.
    ProgressModel(ProgressSink& view, bool& abortRequested, Clock& clock);

    void post(ProgressAction action, int value = 0) override;
    void setSectionTitle(const QString& title) override;
    void setStopEnabled(bool enabled) override;
    void processEvents() override;

    // The "Stop" button.
    void pressStop();

    [[nodiscard]] bool visible() const { return visible_; }
    [[nodiscard]] int position() const { return position_; }
    [[nodiscard]] int maximum() const { return maximum_; }
    [[nodiscard]] const QString& caption() const { return caption_; }
    [[nodiscard]] const QString& label() const { return label_; }
    [[nodiscard]] const QString& sectionTitle() const { return title_; }
    [[nodiscard]] bool stopEnabled() const { return stopEnabled_; }

private:
    void showIfHidden();
    void hide();

    ProgressSink& view_;
    bool& abortRequested_;
    Clock& clock_;
    bool visible_ = false;
    bool stopEnabled_ = true;
    int position_ = 0;
    int maximum_ = 100;
    QString caption_;
    QString label_;
    QString title_;
};

}  // namespace talvo
