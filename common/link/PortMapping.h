#pragma once

#include "common/platform/LayeredSettings.h"

#include <QString>

namespace talvo::link {

// The device behind COMn: Communication/Device<n> of the program's settings,
// else /dev/ttyS<n-1>. Lets a user point COM1 at /dev/ttyUSB0 or at a
// simulated panel.
[[nodiscard]] QString DevicePathForPort(int portNumber, const LayeredSettings& settings);

}  // namespace talvo::link
