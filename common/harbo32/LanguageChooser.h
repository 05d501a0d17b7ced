#pragma once

#include <QString>

#include <functional>

namespace harbo32 {

// The chooser as the chooser library exports it (DoSceltaLingua): the
// caller's settings file name, the language buffer, the window's caption.
using LanguageChooser =
    std::function<void(const char* iniName, char* languageBuffer, const char* caption)>;

// A menu command's caption as the chooser's title: "&Languages..." ->
// "Languages" (every '&' and '.' removed).
[[nodiscard]] QString ChooserCaption(const QString& commandCaption);

// Asks `chooser` with `current` in the buffer (blank-padded to the
// buffer's length, cut there when longer) and `caption` as the title.
// Returns the name left in the buffer, trimmed; `current` when there is no
// chooser.
[[nodiscard]] QString AskLanguage(const LanguageChooser& chooser, const char* iniName,
                                  const QString& current, const QString& caption);

}  // namespace harbo32
