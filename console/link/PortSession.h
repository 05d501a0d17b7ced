#pragma once

#include "link/LinkParams.h"
#include "link/SerialPort.h"

namespace talvo {

// Opens the port when it is closed (warning text 10205 when it cannot be
// opened), then drops DTR in every case. True when the port is open.
// Devices that refuse modem-line control, such as pseudo-terminals, are
// accepted as they are.
bool EnsurePortOpen(TComm& port, const LinkParams& params);

}  // namespace talvo
