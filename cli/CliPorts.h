#pragma once

#include "common/link/SerialPortList.h"

#include <QString>

#include <functional>
#include <vector>

namespace talvo::cli {

// `talvo-cli ports`: the computer's serial ports as the console's port
// dialog lists them. As text, one line per port (name, adapter, USB id,
// serial number, the path to use, and why this user may not open it); with
// --json, an array of objects with every field.
[[nodiscard]] QString FormatSerialPorts(const std::vector<link::SerialPortEntry>& ports, bool json,
                                        const std::function<QString(int)>& text);

}  // namespace talvo::cli
