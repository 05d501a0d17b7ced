#include "dbtools/migrator/UpdaterTexts.h"

namespace talvo::migrator {

bool UpdaterTexts::load(const QString& baseFolder, const QString& resourcesFolder,
                        const QString& language) {
    return lines_.load(baseFolder, resourcesFolder, language, QStringLiteral("500"));
}

QString UpdaterTexts::text(UpdaterText number, const QString& fallback) const {
    return lines_.text(static_cast<int>(number), fallback);
}

}  // namespace talvo::migrator
