#pragma once

#include <QString>

namespace talvo {

// The folder of the shipped resources (language files, structure
// description, demo data): $TALVO_RESOURCES, else "../share/talvo" beside the
// executable when present, else the source tree's resources folder.
[[nodiscard]] QString ResourceDir();

}  // namespace talvo
