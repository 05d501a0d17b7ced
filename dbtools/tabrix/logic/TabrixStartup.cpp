#include "dbtools/tabrix/logic/TabrixStartup.h"

#include "common/helpers/TextHelpers.h"
#include "common/platform/IniFile.h"
#include "common/platform/NativePath.h"

#include <QFileInfo>

namespace talvo::tabrix {
namespace {

const QString kIniName = QStringLiteral("TABRIX.INI");
const QString kLanguageSection = QStringLiteral("Language");

QString WithSeparator(const QString& folder) {
    return folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/'))
               ? folder
               : folder + QLatin1Char('\\');
}

}  // namespace

TabrixSettings ReadTabrixSettings(const QString& programFolder) {
    const IniFile ini(NativePath(JoinPath(programFolder, kIniName)));
    TabrixSettings settings;
    settings.language =
        ini.readString(kLanguageSection, QStringLiteral("Language"), settings.language);
    settings.helpDefault =
        ini.readString(kLanguageSection, QStringLiteral("HelpDefault"), settings.helpDefault);
    settings.changeLevel = ini.readBool(QStringLiteral("Advanced"), QStringLiteral("ChangeLevel"),
                                        settings.changeLevel);
    return settings;
}

bool StoreTabrixLanguage(const QString& programFolder, const QString& language, QString* error) {
    if (!IsPlainName(language)) {
        if (error) *error = QStringLiteral("\"%1\" is not a language folder name").arg(language);
        return false;
    }
    IniFile ini(NativePath(JoinPath(programFolder, kIniName)));
    ini.writeString(kLanguageSection, QStringLiteral("Language"), language);
    return ini.save(error);
}

TabrixFolders DeriveTabrixFolders(const QString& programFolder, const QString& language) {
    TabrixFolders folders;
    folders.program = WithSeparator(programFolder);
    folders.language =
        WithSeparator(JoinPath(programFolder, QStringLiteral("LANGUAGE\\") + language));
    folders.operators = WithSeparator(JoinPath(programFolder, QStringLiteral("Data")));
    const QString data = JoinPath(programFolder, QStringLiteral("DATA"));
    folders.dataRoot = QFileInfo(NativePath(data)).isDir() ? WithSeparator(data) : folders.program;
    return folders;
}

QString StartupCheckFile(const QString& programFolder, const QString& title) {
    const bool manager = title.contains(QLatin1String("TABRIX"), Qt::CaseInsensitive);
    return JoinPath(programFolder, manager ? QStringLiteral("DATA\\Clienti.db")
                                           : QStringLiteral("DATA\\altflag.520"));
}

}  // namespace talvo::tabrix
