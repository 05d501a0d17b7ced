#include "common/link/PortMapping.h"

#include "common/link/NetworkPort.h"

namespace talvo::link {

QString DevicePathForPort(int portNumber, const LayeredSettings& settings) {
    const QString path = settings.readString(QStringLiteral("Communication"),
                                             QStringLiteral("Device%1").arg(portNumber));
    return path.isEmpty() ? QStringLiteral("/dev/ttyS%1").arg(portNumber - 1) : path;
}

std::vector<ConfiguredNetworkPort> ConfiguredNetworkPorts(const LayeredSettings& settings,
                                                          int highestPort) {
    std::vector<ConfiguredNetworkPort> found;
    for (int port = 1; port <= highestPort; ++port) {
        const QString name = DevicePathForPort(port, settings).trimmed();
        if (IsNetworkPortName(name)) found.push_back({port, name});
    }
    return found;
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
