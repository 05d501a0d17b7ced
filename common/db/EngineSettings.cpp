#include "common/db/EngineSettings.h"

#include "common/db/DatabaseError.h"

#include "common/platform/IniFile.h"
#include "common/platform/UserSettings.h"

#include <QFileInfo>

namespace talvo::db {
namespace {

const QString kTableCreatePath = QStringLiteral("\\DRIVERS\\PARADOX\\TABLE CREATE\\");

// The engine's stock table-create parameters, used when no settings file exists.
IniFile DefaultSettings() {
    IniFile ini;
    ini.writeString(kTableCreatePath, QStringLiteral("LEVEL"), QStringLiteral("4"));
    ini.writeString(kTableCreatePath, QStringLiteral("BLOCK SIZE"), QStringLiteral("2048"));
    ini.writeString(kTableCreatePath, QStringLiteral("FILL FACTOR"), QStringLiteral("95"));
    ini.writeString(kTableCreatePath, QStringLiteral("STRICTINTEGRTY"), QStringLiteral("TRUE"));
    return ini;
}

IniFile LoadSettings() {
    const QString path = EngineSettingsPath();
    if (!QFileInfo(path).isFile()) return DefaultSettings();
    return IniFile(path);
}

}  // namespace

QString EngineSettingsPath() { return UserSettings::root() + QStringLiteral("/Engine.ini"); }

QString GetBdeConfigParameter(const QString& pathAndName, int* counter) {
    const qsizetype semicolon = pathAndName.indexOf(QLatin1Char(';'));
    if (semicolon < 0)
        throw DatabaseError(QStringLiteral(
            "Invalid parameter passed tofunction.  There must be a semicolon delimited sting "
            "passed"));
    const QString path = pathAndName.left(semicolon);
    const QString name = pathAndName.mid(semicolon + 1);
    const IniFile settings = LoadSettings();
    QString value;
    int scanned = 0;
    for (const QString& key : settings.keys(path)) {
        ++scanned;
        if (key == name) value = settings.readString(path, key);
    }
    if (counter != nullptr) *counter = scanned;
    return value;
}

int TableCreateLevel() {
    bool ok = false;
    const int level = GetBdeConfigParameter(kTableCreatePath + QStringLiteral(";LEVEL")).toInt(&ok);
    return ok ? level : 0;
}

QString DefaultMasterPassword() {
    return LoadSettings().readString(QStringLiteral("Defaults"), QStringLiteral("MasterPassword"),
                                     QStringLiteral("TALVO"));
}

QString DefaultAccessCode() {
    return LoadSettings().readString(QStringLiteral("Defaults"), QStringLiteral("AccessCode"),
                                     QStringLiteral("739164"));
}

}  // namespace talvo::db
