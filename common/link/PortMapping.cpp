#include "common/link/PortMapping.h"

namespace talvo::link {

QString DevicePathForPort(int portNumber, const LayeredSettings& settings) {
    const QString path = settings.readString(QStringLiteral("Communication"),
                                             QStringLiteral("Device%1").arg(portNumber));
    return path.isEmpty() ? QStringLiteral("/dev/ttyS%1").arg(portNumber - 1) : path;
}

}  // namespace talvo::link
