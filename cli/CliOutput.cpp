#include "cli/CliOutput.h"
#include "cli/CliArguments.h"

namespace talvo::cli {

StreamDialogs::StreamDialogs(std::FILE* stream, bool answerYes, std::function<QString(int)> text)
    : stream_(stream), answerYes_(answerYes), text_(std::move(text)) {}

DialogAnswer StreamDialogs::showMessage(const QString& text, MessageKind kind,
                                        MessageButtons buttons, int) {
    const bool question = kind == MessageKind::Confirmation || buttons == MessageButtons::YesNo;
    if (!question) {
        std::fprintf(stream_, "talvo-cli: %s\n", qPrintable(text));
        return DialogAnswer::Ok;
    }
    const int answerText = answerYes_ ? kQuestionAnsweredYesText : kQuestionAnsweredNoText;
    std::fprintf(stream_, "talvo-cli: %s %s\n", qPrintable(text), qPrintable(text_(answerText)));
    return answerYes_ ? DialogAnswer::Yes : DialogAnswer::No;
}

TerminalProgress::TerminalProgress(std::FILE* stream, bool enabled)
    : stream_(stream), enabled_(enabled) {}

void TerminalProgress::post(ProgressAction action, int value) {
    switch (action) {
        case ProgressAction::ShowLabel:
        case ProgressAction::ShowCaption:
            return;
        case ProgressAction::SetMaximum:
            maximum_ = value;
            position_ = 0;
            sized_ = true;
            break;
        case ProgressAction::Advance:
            position_ += value;
            break;
        case ProgressAction::Hide:
            if (enabled_ && drawn_) std::fputc('\n', stream_);
            drawn_ = false;
            sized_ = false;
            return;
    }
    draw();
}

void TerminalProgress::draw() {
    // Blocks moved before a section sized the bar (the identity check) are
    // not worth a line of their own.
    if (!enabled_ || !sized_) return;
    std::fprintf(stream_, "\r\033[K%s  %d/%d", qPrintable(title_), position_, maximum_);
    std::fflush(stream_);
    drawn_ = true;
}

}  // namespace talvo::cli
