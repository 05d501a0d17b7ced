#include "console/core/AdvancedMode.h"

#include "common/helpers/MessageBox.h"
#include "common/platform/IniFile.h"
#include "common/platform/NativePath.h"

namespace talvo::console {

QString AdvancedModeCode(const QDate& day) {
    return QString::number(day.day() * 100 + day.month() + kAdvancedDayCode);
}

bool ReadAdvancedMode(const QString& iniPath, const QDate& today, Dialogs& dialogs) {
    const IniFile ini(NativePath(iniPath));
    if (!ini.loaded()) {
        ShowMessageBox(dialogs, ini.errorString(), MessageKind::Warning);
        return false;
    }
    const QString code = ini.readString(QStringLiteral("Advanced"), QStringLiteral("PswCMF"));
    return !code.isEmpty() && code == AdvancedModeCode(today);
}

}  // namespace talvo::console
