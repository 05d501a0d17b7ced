#pragma once

#include "common/link/PortMapping.h"
#include "common/link/SerialPortList.h"

#include <QString>

#include <functional>
#include <vector>

namespace talvo::cli {

// `talvo-cli ports`: the computer's serial ports as the console's port
// dialog lists them. As text, one line per port (name, adapter, USB id,
// serial number, the path to use, and why this user may not open it); with
// --json, an array of objects with every field. The ports configured on
// device servers follow, as COMn, the kind of connection and the address.
[[nodiscard]] QString FormatSerialPorts(const std::vector<link::SerialPortEntry>& ports,
                                        const std::vector<link::ConfiguredNetworkPort>& network,
                                        bool json, const std::function<QString(int)>& text);

}  // namespace talvo::cli
