#pragma once

#include "common/i18n/LanguageTable.h"
#include "common/link/SerialPortList.h"

#include <QString>

#include <vector>

namespace talvo::console {

// What the port dialog says about a port of this computer: its adapter
// ("FTDI FT232R USB UART", or on-board), and why this user may not open it.
[[nodiscard]] QString AdapterText(const link::SerialPortEntry& port,
                                  const i18n::LanguageTable& texts);
// Empty when the user may open the port.
[[nodiscard]] QString AccessProblemText(const link::SerialPortEntry& port,
                                        const i18n::LanguageTable& texts);

// "COM 2 — /dev/serial/by-id/usb-FTDI… (FTDI FT232R USB UART)": a COM
// choice with the device it means, and that device's adapter when it is one
// of this computer's ports.
[[nodiscard]] QString ComPortCaption(int port, const QString& devicePath,
                                     const std::vector<link::SerialPortEntry>& machinePorts,
                                     const i18n::LanguageTable& texts);

}  // namespace talvo::console
