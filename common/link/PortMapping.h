#pragma once

#include <QString>

namespace talvo::link {

// The device behind COMn: Communication/Device<n> of the console's settings
// ("Software\Talvoi", then "Software\Talvo"), else /dev/ttyS<n-1>. Lets a user
// point COM1 at /dev/ttyUSB0 or at a simulated panel.
[[nodiscard]] QString DevicePathForPort(int portNumber);

}  // namespace talvo::link
