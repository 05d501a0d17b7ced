#pragma once

#include "common/platform/Dialogs.h"

#include <QString>

namespace talvo {

// The one way the logic shows a message box. An empty text shows nothing and
// answers DialogAnswer::None, so callers can pass a missing language text
// without a blank box appearing. (The arrow cursor while the box is up is
// the window implementation's job.)
DialogAnswer ShowMessageBox(Dialogs& dialogs, const QString& text, MessageKind kind,
                            MessageButtons buttons = MessageButtons::Ok, int helpContext = 0);

}  // namespace talvo
