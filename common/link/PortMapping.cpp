#include "common/link/PortMapping.h"

#include "common/platform/UserSettings.h"

namespace talvo::link {

QString DevicePathForPort(int portNumber) {
    const QString key = QStringLiteral("Device%1").arg(portNumber);
    for (const char* settingsKey : {"Software\\Talvoi", "Software\\Talvo"}) {
        const QString path = UserSettings::open(QString::fromLatin1(settingsKey))
                                 .readString(QStringLiteral("Communication"), key);
        if (!path.isEmpty()) return path;
    }
    return QStringLiteral("/dev/ttyS%1").arg(portNumber - 1);
}

}  // namespace talvo::link
