#pragma once

#include "common/platform/Clock.h"
#include "common/platform/ProgressModel.h"
#include "common/widgets/ProgressWindow.h"

namespace talvo::tabrix {

class TabrixTexts;

// The manager's progress window with its rules, made once at start-up and
// shown by its long work (transfer, Update structure, Reindex, printing).
// None of that work can stop half-way, so "Stop" stays disabled.
class TabrixProgress {
public:
    TabrixProgress(const TabrixTexts& texts, Clock& clock);
    TabrixProgress(const TabrixProgress&) = delete;
    TabrixProgress& operator=(const TabrixProgress&) = delete;

    [[nodiscard]] ProgressSink& sink() { return model_; }
    [[nodiscard]] ProgressWindow& window() { return window_; }

private:
    bool abortRequested_ = false;
    ProgressWindow window_;
    ProgressModel model_;
};

}  // namespace talvo::tabrix
