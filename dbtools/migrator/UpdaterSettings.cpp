#include "dbtools/migrator/UpdaterSettings.h"

#include "common/helpers/TextHelpers.h"
#include "common/platform/IniFile.h"
#include "common/platform/NativePath.h"

namespace talvo::migrator {

UpdaterSettings ReadUpdaterSettings(const QString& currentFolder) {
    QString file = JoinPath(currentFolder, QStringLiteral("QUESSA.INI"));
    const QString alternative = JoinPath(currentFolder, QStringLiteral("VURAZ.INI"));
    if (!FileExists(file) && FileExists(alternative)) file = alternative;
    const IniFile ini(NativePath(file));
    UpdaterSettings settings;
    settings.language =
        ini.readString(QStringLiteral("Language"), QStringLiteral("Language"), settings.language);
    settings.changeLevel = ini.readBool(QStringLiteral("Advanced"), QStringLiteral("ChangeLevel"),
                                        settings.changeLevel);
    return settings;
}

}  // namespace talvo::migrator
