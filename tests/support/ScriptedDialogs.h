#pragma once

#include "common/platform/Dialogs.h"

#include <deque>
#include <vector>

namespace talvo::test {

// Records every message box and answers from a script; with the script
// empty it answers the first button of the set (Ok or Yes).
class ScriptedDialogs final : public Dialogs {
public:
    struct Shown {
        QString text;
        MessageKind kind;
        MessageButtons buttons;
    };

    DialogAnswer showMessage(const QString& text, MessageKind kind, MessageButtons buttons,
                             int helpContext) override;

    void answerNext(DialogAnswer answer) { script_.push_back(answer); }
    [[nodiscard]] const std::vector<Shown>& shown() const { return shown_; }
    [[nodiscard]] QString lastText() const {
        return shown_.empty() ? QString() : shown_.back().text;
    }
    void clear() { shown_.clear(); }

private:
    std::deque<DialogAnswer> script_;
    std::vector<Shown> shown_;
};

}  // namespace talvo::test
