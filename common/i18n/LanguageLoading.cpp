#include "common/i18n/LanguageLoading.h"

#include "common/helpers/MessageBox.h"
#include "common/helpers/TextHelpers.h"
#include "common/platform/NativePath.h"

#include <QLocale>

namespace talvo::i18n {

QString LanguageFilePath(const QString& languageFolder, const QString& language) {
    return JoinPath(JoinPath(languageFolder, language), language + QStringLiteral(".ln5"));
}

QString DetectLanguage(const QString& languageFolder, const QString& systemLanguageName) {
    const qsizetype bracket = systemLanguageName.indexOf(QLatin1Char('('));
    const QString name = TrimSpaces(systemLanguageName.left(bracket < 0 ? 40 : qMin(bracket, 40)));
    if (IsPlainName(name) && FolderExists(JoinPath(languageFolder, name))) return name;
    return QString::fromLatin1(kFallbackLanguage);
}

QString SystemLanguageName() { return QLocale::system().nativeLanguageName(); }

bool LoadLanguage(LanguageTable& table, const QString& languageFolder, const QString& language,
                  Dialogs& dialogs) {
    table.clear();
    QString error;
    if (!IsPlainName(language))
        error = QStringLiteral("Invalid language name \"%1\"").arg(language);
    else if (table.loadFile(LanguageFilePath(languageFolder, language), &error))
        return true;
    ShowMessageBox(dialogs, error, MessageKind::Warning);
    return false;
}

}  // namespace talvo::i18n
