#include "tests/support/ScriptedDialogs.h"

namespace talvo::test {

DialogAnswer ScriptedDialogs::showMessage(const QString& text, MessageKind kind,
                                          MessageButtons buttons, int /*helpContext*/) {
    shown_.push_back({text, kind, buttons});
    if (!script_.empty()) {
        const DialogAnswer answer = script_.front();
        script_.pop_front();
        return answer;
    }
    switch (buttons) {
        case MessageButtons::YesNo:
        case MessageButtons::YesNoCancel:
        case MessageButtons::YesNoDefaultNo:
            return DialogAnswer::Yes;
        case MessageButtons::Ok:
        case MessageButtons::OkCancel:
            return DialogAnswer::Ok;
    }
    return DialogAnswer::Ok;
}

}  // namespace talvo::test
