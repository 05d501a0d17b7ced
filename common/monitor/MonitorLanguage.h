#pragma once

#include "common/i18n/LanguageTable.h"
#include "common/monitor/StateNotice.h"

#include <QString>

#include <optional>

namespace talvo::monitor {

// The folder whose <L>/<L>.ln6 is read: the program folder's Language when
// it holds the file of `language`, else the installed resources' language
// folder.
[[nodiscard]] QString MonitorLanguageFolder(const QString& programFolder, const QString& language,
                                            const QString& resourceFolder);

// Loads the monitor's texts of `language` into `table`. On failure the table
// is empty (every caption keeps its own text) and the notice says why.
[[nodiscard]] std::optional<StateNotice> LoadMonitorLanguage(i18n::LanguageTable& table,
                                                             const QString& programFolder,
                                                             const QString& language,
                                                             const QString& resourceFolder);

}  // namespace talvo::monitor
