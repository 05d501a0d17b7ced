#include "common/i18n/LanguageLoading.h"

#include "common/helpers/MessageBox.h"
#include "common/helpers/TextHelpers.h"
#include "common/platform/NativePath.h"

#include <QLocale>

namespace talvo::i18n {

QString LanguageFilePath(const QString& languageFolder, const QString& language,
                         const LanguageFileKind& kind) {
    return JoinPath(JoinPath(languageFolder, language), language + kind.extension);
}

QString DetectLanguage(const QString& languageFolder, const QString& systemLanguageName) {
    const qsizetype bracket = systemLanguageName.indexOf(QLatin1Char('('));
    const QString name = TrimSpaces(systemLanguageName.left(bracket < 0 ? 40 : qMin(bracket, 40)));
    if (IsPlainName(name) && FolderExists(JoinPath(languageFolder, name))) return name;
    return QString::fromLatin1(kFallbackLanguage);
}

QString SystemLanguageName() { return QLocale::system().nativeLanguageName(); }

std::optional<QString> LoadLanguageFile(LanguageTable& table, const QString& languageFolder,
                                        const QString& language, const LanguageFileKind& kind) {
    table.clear();
    if (!IsPlainName(language)) return QStringLiteral("Invalid language name \"%1\"").arg(language);
    QString error;
    if (table.loadFile(LanguageFilePath(languageFolder, language, kind), &error, kind.format))
        return std::nullopt;
    return error;
}

bool LoadLanguage(LanguageTable& table, const QString& languageFolder, const QString& language,
                  Dialogs& dialogs, const LanguageFileKind& kind) {
    const std::optional<QString> error = LoadLanguageFile(table, languageFolder, language, kind);
    if (!error) return true;
    ShowMessageBox(dialogs, *error, MessageKind::Warning);
    return false;
}

}  // namespace talvo::i18n
