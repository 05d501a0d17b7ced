#include "dbtools/migrator/UpdaterTexts.h"

#include "common/helpers/TextHelpers.h"
#include "common/platform/NativePath.h"
#include "common/platform/TextFile.h"

namespace talvo::migrator {
namespace {

std::optional<QStringList> ReadLanguageFile(const QString& languageFolder,
                                            const QString& language) {
    const QString path =
        NativePath(JoinPath(JoinPath(languageFolder, language), language + QStringLiteral(".500")));
    if (!FileExists(path)) return std::nullopt;
    return ReadTextLines(path);
}

}  // namespace

bool UpdaterTexts::load(const QString& baseFolder, const QString& resourcesFolder,
                        const QString& language) {
    lines_.clear();
    loaded_ = false;
    if (!IsPlainName(language)) return false;
    std::optional<QStringList> lines =
        ReadLanguageFile(JoinPath(baseFolder, QStringLiteral("LANGUAGE")), language);
    if (!lines)
        lines = ReadLanguageFile(JoinPath(resourcesFolder, QStringLiteral("language")), language);
    if (!lines) return false;
    lines_ = *lines;
    loaded_ = true;
    return true;
}

QString UpdaterTexts::text(UpdaterText number, const QString& fallback) const {
    const int line = static_cast<int>(number);
    if (!loaded_ || line >= lines_.size()) return fallback;
    return lines_.at(line);
}

}  // namespace talvo::migrator
