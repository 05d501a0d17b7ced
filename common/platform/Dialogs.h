#pragma once

#include <QString>

namespace talvo {

enum class MessageKind { Warning, Error, Information, Confirmation };
// YesNoDefaultNo: a risky action, where Enter or a hasty click must not
// agree (the box starts on No).
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, YesNoDefaultNo };
// None is what a box that was never shown returns.
enum class DialogAnswer { None = 0, Ok, Cancel, Yes, No };

// Message boxes as the logic sees them. The windows implement it with real
// boxes; tests script the answers and record what was shown.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual DialogAnswer showMessage(const QString& text, MessageKind kind, MessageButtons buttons,
                                     int helpContext) = 0;
};

}  // namespace talvo
