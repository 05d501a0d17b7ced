#pragma once

#include "common/i18n/LanguageTable.h"
#include "common/monitor/MonitorState.h"
#include "common/monitor/StateNotice.h"

#include <QString>

#include <optional>

namespace talvo::monitor {

// The chooser as the chooser library exports it: settings file name, a
// 256-byte buffer with the current name (blank-padded, zero-terminated),
// caption.
using LanguageChooser = void (*)(const char* iniName, char* languageBuffer, const char* caption);

// The INI name the monitor hands the chooser.
inline constexpr auto kChooserIni = "ZANDOR8.INI";

// Asks `chooser` with the current language, also its caption with every
// `&` and `.` removed. Returns the name left in the buffer, trimmed.
[[nodiscard]] QString AskLanguage(LanguageChooser chooser, const QString& current);

enum class LanguageSwitch { Unchanged, Switched, Failed };

struct LanguageSwitchResult {
    LanguageSwitch outcome = LanguageSwitch::Unchanged;
    std::optional<StateNotice> notice;  // Failed: why
};

// Loads `chosen`'s texts. Only when they load does `table` take them and
// `state` the name (and Dirty, so the choice is offered for saving); a
// language that cannot be loaded leaves both as they were.
[[nodiscard]] LanguageSwitchResult SwitchLanguage(MonitorState& state, i18n::LanguageTable& table,
                                                  const QString& chosen,
                                                  const QString& programFolder,
                                                  const QString& resourceFolder);

}  // namespace talvo::monitor
