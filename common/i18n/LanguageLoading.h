#pragma once

#include "common/i18n/LanguageFileKind.h"
#include "common/i18n/LanguageTable.h"
#include "common/platform/Dialogs.h"

#include <QString>

#include <optional>

namespace talvo::i18n {

inline constexpr auto kFallbackLanguage = "English";

// LanguageFolder + L + "\" + L + the kind's extension.
[[nodiscard]] QString LanguageFilePath(const QString& languageFolder, const QString& language,
                                       const LanguageFileKind& kind = ConsoleLanguageFile());

// The language to use when none is stored: the system's language name up to
// its first "(" (at most 40 characters), trimmed, when LanguageFolder holds
// a folder of that name; else English.
[[nodiscard]] QString DetectLanguage(const QString& languageFolder,
                                     const QString& systemLanguageName);

// The user's language as the desktop names it in that language ("italiano",
// "Deutsch"), which is how the language folders are named.
[[nodiscard]] QString SystemLanguageName();

// Loads the table of `language` from its file of `kind`. A language name
// that is not a plain folder name, or a file that cannot be read, leaves the
// table empty and gives the reason.
[[nodiscard]] std::optional<QString> LoadLanguageFile(LanguageTable& table,
                                                      const QString& languageFolder,
                                                      const QString& language,
                                                      const LanguageFileKind& kind);

// LoadLanguageFile, showing the reason of a failure in a warning box.
bool LoadLanguage(LanguageTable& table, const QString& languageFolder, const QString& language,
                  Dialogs& dialogs, const LanguageFileKind& kind = ConsoleLanguageFile());

}  // namespace talvo::i18n
