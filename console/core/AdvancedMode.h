#pragma once

#include "common/platform/Dialogs.h"

#include <QDate>
#include <QString>

namespace talvo::console {

// Advanced editing is unlocked for one day by a code a service technician
// puts into Talvo.INI, section Advanced, value PswCMF. The code of a day is
// day-of-month * 100 + month + kAdvancedDayCode, in decimal.
inline constexpr int kAdvancedDayCode = 7;
inline constexpr auto kConsoleIniFile = "Talvo.INI";

[[nodiscard]] QString AdvancedModeCode(const QDate& day);

// Reads PswCMF from `iniPath` (the console never writes that file). A
// missing file or value gives false silently; a file that cannot be read
// gives false after a warning box naming the reason.
[[nodiscard]] bool ReadAdvancedMode(const QString& iniPath, const QDate& today, Dialogs& dialogs);

}  // namespace talvo::console
