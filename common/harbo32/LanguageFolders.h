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

// The chooser's own texts in one language, from its file
// `<languageRoot>/<language>/<language>.lch`: lines "NNNNN text" (five
// digits, a separator), 1 the title, 2 OK, 3 Cancel. A text the file lacks
// stays empty, and the chooser keeps what it showed.
struct ChooserTexts {
    QString title;
    QString ok;
    QString cancel;
};
[[nodiscard]] ChooserTexts LoadChooserTexts(const QString& languageRoot, const QString& language);

}  // namespace harbo32
