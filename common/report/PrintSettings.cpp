#include "common/report/PrintSettings.h"

#include "common/platform/NativePath.h"

namespace talvo::report {

QStringList InstallerLines(const Tag_ImpStampa& settings) {
    return {settings.Name.trimmed(), settings.Address.trimmed(), settings.Tel.trimmed(),
            settings.Mob.trimmed()};
}

QImage InstallerPicture(const Tag_ImpStampa& settings) {
    if (settings.BitMap.Path.isEmpty() || !FileExists(settings.BitMap.Path)) return {};
    return QImage(NativePath(settings.BitMap.Path));
}

}  // namespace talvo::report
