#include "common/report/InstallerPicture.h"

#include "common/platform/NativePath.h"

namespace talvo::report {

QImage InstallerPicture(const Tag_ImpStampa& settings) {
    if (settings.BitMap.Path.isEmpty() || !FileExists(settings.BitMap.Path)) return {};
    return QImage(NativePath(settings.BitMap.Path));
}

}  // namespace talvo::report
