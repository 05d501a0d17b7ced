#pragma once

#include "common/i18n/LanguageTable.h"
#include "common/link/SerialPortList.h"

#include <QString>

#include <vector>

namespace talvo::console {

// "COM 2 — /dev/serial/by-id/usb-FTDI… (FTDI FT232R USB UART)": a COM
// choice with the device it means, and that device's adapter when it is one
// of this computer's ports.
[[nodiscard]] QString ComPortCaption(int port, const QString& devicePath,
                                     const std::vector<link::SerialPortEntry>& machinePorts,
                                     const i18n::LanguageTable& texts);

}  // namespace talvo::console
