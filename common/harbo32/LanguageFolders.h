#pragma once

#include <QString>
#include <QStringList>

namespace harbo32 {

// The folder LANGUAGE inside `programFolder`, found without regard to case;
// empty when there is none.
[[nodiscard]] QString LanguageRoot(const QString& programFolder);

// The installed languages: the sub-folders of `languageRoot` that hold a
// language file named after the folder (any extension), sorted without
// regard to case.
[[nodiscard]] QStringList InstalledLanguages(const QString& languageRoot);

}  // namespace harbo32
