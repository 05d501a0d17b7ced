#include "common/platform/ProgressModel.h"

#include <algorithm>

namespace talvo {

ProgressModel::ProgressModel(ProgressSink& view, bool& abortRequested, Clock& clock)
    : view_(view), abortRequested_(abortRequested), clock_(clock) {}

void ProgressModel::post(ProgressAction action, int value) {
    switch (action) {
        case ProgressAction::ShowLabel:
            // Show first: showing empties the label this message sets.
            showIfHidden();
            label_ = title_;
            break;
        case ProgressAction::SetMaximum:
            showIfHidden();
            maximum_ = value;
            position_ = std::min(position_, maximum_);
            break;
        case ProgressAction::Advance:
            position_ = std::clamp(position_ + value, 0, std::max(maximum_, 0));
            break;
        case ProgressAction::ShowCaption:
            showIfHidden();
            caption_ = title_;
            break;
        case ProgressAction::Hide:
            hide();
            return;
    }
    view_.post(action, value);
    processEvents();
}

void ProgressModel::showIfHidden() {
    if (visible_) return;
    visible_ = true;
    position_ = 0;
    caption_.clear();
    label_.clear();
    abortRequested_ = false;
}

void ProgressModel::hide() {
    // Hiding a window that is not shown changes nothing and costs no pause.
    if (visible_) {
        // The full bar stays on screen for half a second before it goes.
        position_ = maximum_;
        processEvents();
        clock_.sleep(std::chrono::milliseconds(500));
        visible_ = false;
        view_.post(ProgressAction::Hide, 0);
    }
    processEvents();
}

void ProgressModel::setSectionTitle(const QString& title) {
    title_ = title;
    view_.setSectionTitle(title);
}

void ProgressModel::setStopEnabled(bool enabled) {
    stopEnabled_ = enabled;
    view_.setStopEnabled(enabled);
}

void ProgressModel::processEvents() { view_.processEvents(); }

void ProgressModel::pressStop() { abortRequested_ = true; }

}  // namespace talvo
