#include "EchoingDialogs.h"

#include "widgets/MessageBoxDialogs.h"

#include <QGuiApplication>

#include <cstdio>

namespace talvo {
namespace {

bool Headless() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

DialogAnswer FirstButton(MessageButtons buttons) {
    return buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel ? DialogAnswer::Ok
                                                                                : DialogAnswer::Yes;
}

}  // namespace

EchoingDialogs::EchoingDialogs() {
    if (!Headless()) boxes_ = std::make_unique<MessageBoxDialogs>();
}

EchoingDialogs::~EchoingDialogs() = default;

DialogAnswer EchoingDialogs::showMessage(const QString& text, MessageKind kind,
                                         MessageButtons buttons, int helpContext) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    if (!boxes_) return FirstButton(buttons);
    return boxes_->showMessage(text, kind, buttons, helpContext);
}

}  // namespace talvo
