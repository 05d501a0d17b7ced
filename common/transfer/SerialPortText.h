#pragma once

#include "common/link/SerialPortList.h"

#include <QString>

#include <functional>

namespace talvo::transfer {

// The configuration programs' wording of a serial port of this computer:
// its adapter ("FTDI FT232R USB UART", text 11118 for an on-board port, the
// driver when the adapter gives no name), and why this user may not open it
// (11116 with the owning group and the command that fixes it, else 11117;
// empty when the port can be opened).
[[nodiscard]] QString AdapterText(const link::SerialPortEntry& port,
                                  const std::function<QString(int)>& text);
[[nodiscard]] QString AccessProblemText(const link::SerialPortEntry& port,
                                        const std::function<QString(int)>& text);

}  // namespace talvo::transfer
