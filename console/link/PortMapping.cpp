#include "link/PortMapping.h"

#include "platform/UserSettings.h"

namespace talvo {

QString DevicePathForPort(int portNumber) {
    const QString key = QStringLiteral("Device%1").arg(portNumber);
    for (const char* settingsKey : {"Software\\Talvoi", "Software\\Talvo"}) {
        const QString path = UserSettings::open(QString::fromLatin1(settingsKey))
                                 .readString(QStringLiteral("Communication"), key);
        if (!path.isEmpty()) return path;
    }
    return QStringLiteral("/dev/ttyS%1").arg(portNumber - 1);
}

}  // namespace talvo
