#pragma once

#include <QString>

namespace talvo {

// The messages a long operation sends to its progress display. The numbering
// follows the progress window's message protocol.
enum class ProgressAction {
    ShowLabel = 1,    // label := current section title; show if hidden
    SetMaximum = 2,   // bar maximum := value; show if hidden
    Advance = 3,      // bar += value; never shows the window
    ShowCaption = 4,  // caption := current section title; show if hidden
    Hide = 255,       // bar to maximum, hide
};

class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void post(ProgressAction action, int value = 0) = 0;
    // Title used by ShowLabel and ShowCaption.
    virtual void setSectionTitle(const QString& title) = 0;
    virtual void setStopEnabled(bool enabled) = 0;
    // Lets the user interface repaint and react to "Stop" between steps.
    virtual void processEvents() = 0;
};

}  // namespace talvo
