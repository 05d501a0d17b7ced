#pragma once

#include "common/harbo32/LanguageChooser.h"
#include "common/i18n/LanguageTable.h"
#include "common/monitor/MonitorState.h"
#include "common/monitor/StateNotice.h"

#include <QString>

#include <optional>

namespace talvo::monitor {

using harbo32::LanguageChooser;

// The INI name the monitor hands the chooser.
inline constexpr auto kChooserIni = "ZANDOR8.INI";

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
