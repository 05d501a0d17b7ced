#include "common/widgets/Headless.h"

#include <QGuiApplication>

namespace talvo {

bool HeadlessPlatform() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

DialogAnswer FirstButton(MessageButtons buttons) {
    return buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel ? DialogAnswer::Ok
                                                                                : DialogAnswer::Yes;
}

}  // namespace talvo
