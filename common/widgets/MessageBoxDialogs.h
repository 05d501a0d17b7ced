#pragma once

#include "common/platform/Dialogs.h"

class QWidget;

namespace talvo {

// Dialogs as real, modal message boxes. The arrow cursor is shown while a
// box is up, whatever busy cursor the caller had set. On a headless
// platform the text goes to standard error and the first button is taken.
class MessageBoxDialogs final : public Dialogs {
public:
    explicit MessageBoxDialogs(QWidget* parent = nullptr) : parent_(parent) {}

    DialogAnswer showMessage(const QString& text, MessageKind kind, MessageButtons buttons,
                             int helpContext) override;

private:
    QWidget* parent_;
};

}  // namespace talvo
