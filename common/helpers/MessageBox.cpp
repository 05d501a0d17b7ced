#include "common/helpers/MessageBox.h"

namespace talvo {

DialogAnswer ShowMessageBox(Dialogs& dialogs, const QString& text, MessageKind kind,
                            MessageButtons buttons, int helpContext) {
    if (text.isEmpty()) return DialogAnswer::None;
    return dialogs.showMessage(text, kind, buttons, helpContext);
}

}  // namespace talvo
