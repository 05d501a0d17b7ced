#pragma once

#include "common/helpers/PrintSettings.h"

#include <QImage>

namespace talvo::report {

// The installer's picture when its file exists and loads; a null image
// otherwise (the printout then leaves its place empty).
[[nodiscard]] QImage InstallerPicture(const Tag_ImpStampa& settings);

}  // namespace talvo::report
