#include "console/app/EchoingDialogs.h"

#include "common/widgets/Headless.h"

#include <cstdio>

namespace talvo::console {

DialogAnswer EchoingDialogs::showMessage(const QString& text, MessageKind kind,
                                         MessageButtons buttons, int helpContext) {
    if (!HeadlessPlatform()) {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        std::fflush(stderr);
    }
    return boxes_.showMessage(text, kind, buttons, helpContext);
}

}  // namespace talvo::console
