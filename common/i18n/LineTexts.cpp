#include "common/i18n/LineTexts.h"

#include "common/helpers/TextHelpers.h"
#include "common/platform/NativePath.h"
#include "common/platform/TextFile.h"

#include <optional>

namespace talvo::i18n {
namespace {

QString LanguageFile(const QString& languageFolder, const QString& language,
                     const QString& extension) {
    return NativePath(
        JoinPath(JoinPath(languageFolder, language), language + QLatin1Char('.') + extension));
}

}  // namespace

bool LineTexts::load(const QString& baseFolder, const QString& resourcesFolder,
                     const QString& language, const QString& extension) {
    lines_.clear();
    path_.clear();
    loaded_ = false;
    if (!IsPlainName(language) || !IsPlainName(extension)) return false;
    for (const QString& folder : {JoinPath(baseFolder, QStringLiteral("LANGUAGE")),
                                  JoinPath(resourcesFolder, QStringLiteral("language"))}) {
        const QString path = LanguageFile(folder, language, extension);
        if (!FileExists(path)) continue;
        std::optional<QStringList> lines = ReadTextLines(path);
        if (!lines) continue;
        lines_ = *lines;
        path_ = path;
        loaded_ = true;
        return true;
    }
    return false;
}

QString LineTexts::text(int number, const QString& fallback) const {
    if (!loaded_ || number < 0 || number >= lines_.size()) return fallback;
    return lines_.at(number);
}

}  // namespace talvo::i18n
