#pragma once

#include "common/platform/Dialogs.h"
#include "common/platform/ProgressSink.h"

#include <QString>

#include <cstdio>
#include <functional>

namespace talvo::cli {

// Message boxes as lines on standard error. The model question is answered
// from the command line (--yes) and the answer written after it.
class StreamDialogs final : public Dialogs {
public:
    StreamDialogs(std::FILE* stream, bool answerYes, std::function<QString(int)> text);
    DialogAnswer showMessage(const QString& text, MessageKind kind, MessageButtons buttons,
                             int helpContext) override;

private:
    std::FILE* stream_;
    bool answerYes_;
    std::function<QString(int)> text_;
};

// The progress window as one rewritten line on a terminal: title, bytes
// moved and the maximum. Silent when `enabled` is false.
class TerminalProgress final : public ProgressSink {
public:
    TerminalProgress(std::FILE* stream, bool enabled);
    void post(ProgressAction action, int value) override;
    void setSectionTitle(const QString& title) override { title_ = title; }
    void setStopEnabled(bool) override {}
    void processEvents() override {}

private:
    void draw();

    std::FILE* stream_;
    bool enabled_;
    bool drawn_ = false;
    bool sized_ = false;
    QString title_;
    int maximum_ = 0;
    int position_ = 0;
};

}  // namespace talvo::cli
