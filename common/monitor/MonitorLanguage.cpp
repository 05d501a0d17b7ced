#include "common/monitor/MonitorLanguage.h"

#include "common/helpers/TextHelpers.h"
#include "common/i18n/LanguageLoading.h"
#include "common/platform/NativePath.h"

namespace talvo::monitor {

QString MonitorLanguageFolder(const QString& programFolder, const QString& language,
                              const QString& resourceFolder) {
    const QString own = JoinPath(programFolder, QStringLiteral("Language"));
    if (IsPlainName(language) &&
        FileExists(NativePath(i18n::LanguageFilePath(own, language, i18n::MonitorLanguageFile()))))
        return own;
    return JoinPath(resourceFolder, QStringLiteral("language"));
}

std::optional<StateNotice> LoadMonitorLanguage(i18n::LanguageTable& table,
                                               const QString& programFolder,
                                               const QString& language,
                                               const QString& resourceFolder) {
    const std::optional<QString> error = i18n::LoadLanguageFile(
        table, MonitorLanguageFolder(programFolder, language, resourceFolder), language,
        i18n::MonitorLanguageFile());
    if (!error) return std::nullopt;
    return StateNotice{notice_text::kLanguageFileUnreadable, *error};
}

}  // namespace talvo::monitor
