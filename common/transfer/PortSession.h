#pragma once

#include "common/link/LinkParams.h"
#include "common/link/SerialPort.h"

namespace talvo::transfer {

// Opens the port when it is closed (a PortUnavailable warning when it cannot
// be opened), then drops DTR and RTS in every case (RTS not in RS-485 mode,
// where the driver drives it). True when the port is open.
// Devices that refuse modem-line control, such as pseudo-terminals, are
// accepted as they are.
bool EnsurePortOpen(link::TComm& port, const link::LinkParams& params);

}  // namespace talvo::transfer
