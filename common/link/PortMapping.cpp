#include "common/link/PortMapping.h"

namespace talvo::link {

QString DevicePathForPort(int portNumber, const LayeredSettings& settings) {
    const QString path = settings.readString(QStringLiteral("Communication"),
                                             QStringLiteral("Device%1").arg(portNumber));
    return path.isEmpty() ? QStringLiteral("/dev/ttyS%1").arg(portNumber - 1) : path;
}

Rs485Mode Rs485ModeForPort(int portNumber, const LayeredSettings& settings) {
    constexpr int kMaxDelayMs = 1000;
    const auto number = [&](const char* key) {
        bool ok = false;
        const int value = settings
                              .readString(QStringLiteral("Communication"),
                                          QString::fromLatin1(key) + QString::number(portNumber))
                              .trimmed()
                              .toInt(&ok);
        return ok && value >= 0 && value <= kMaxDelayMs ? value : 0;
    };
    Rs485Mode mode;
    mode.enabled = number("Rs485Mode") == 1;
    if (mode.enabled) {
        mode.delayBeforeSendMs = number("Rs485DelayBefore");
        mode.delayAfterSendMs = number("Rs485DelayAfter");
    }
    return mode;
}

}  // namespace talvo::link
