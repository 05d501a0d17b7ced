#include "common/platform/UserSettings.h"

#include <QStandardPaths>

namespace talvo {

QString UserSettings::root() {
    const QString redirected = qEnvironmentVariable("TALVO_CONFIG_HOME");
    if (!redirected.isEmpty()) return redirected;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/talvo");
}

QString UserSettings::fileOf(const QString& keyPath) {
    QString relative = keyPath;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (relative.startsWith(QLatin1Char('/'))) relative.remove(0, 1);
    return root() + QLatin1Char('/') + relative + QStringLiteral(".ini");
}

IniFile UserSettings::open(const QString& keyPath) { return IniFile(fileOf(keyPath)); }

}  // namespace talvo
