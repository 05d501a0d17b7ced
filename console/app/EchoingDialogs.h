#pragma once

#include "platform/Dialogs.h"

#include <memory>

namespace talvo {

// Every message also goes to standard error, so that scripts and tests can
// read what the console said. Real boxes are shown when a display is
// present; on the headless platforms (offscreen, minimal) nobody could
// answer a box, so the first button of the set is taken instead.
class EchoingDialogs final : public Dialogs {
public:
    // Decides from the running application's platform.
    EchoingDialogs();
    ~EchoingDialogs() override;

    DialogAnswer showMessage(const QString& text, MessageKind kind, MessageButtons buttons,
                             int helpContext) override;

private:
    std::unique_ptr<Dialogs> boxes_;  // null when headless
};

}  // namespace talvo
