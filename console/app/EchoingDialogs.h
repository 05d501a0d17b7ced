#pragma once

#include "common/widgets/MessageBoxDialogs.h"

namespace talvo::console {

// Real message boxes whose texts also go to standard error, so that scripts
// and tests can read what the console said. (Headless, the boxes themselves
// only write to standard error.)
class EchoingDialogs final : public Dialogs {
public:
    DialogAnswer showMessage(const QString& text, MessageKind kind, MessageButtons buttons,
                             int helpContext) override;

private:
    MessageBoxDialogs boxes_;
};

}  // namespace talvo::console
