#pragma once

#include "common/platform/LayeredSettings.h"

#include <QString>

#include <vector>

namespace talvo::link {

// The device behind COMn: Communication/Device<n> of the program's settings,
// else /dev/ttyS<n-1>. Lets a user point COM1 at /dev/ttyUSB0 or at a
// simulated panel.
[[nodiscard]] QString DevicePathForPort(int portNumber, const LayeredSettings& settings);

// The COM numbers 1..`highestPort` whose device is a network address
// (rfc2217:// or tcp://), with that address as written.
struct ConfiguredNetworkPort {
    int portNumber = 0;
    QString address;

    friend bool operator==(const ConfiguredNetworkPort&, const ConfiguredNetworkPort&) = default;
};
[[nodiscard]] std::vector<ConfiguredNetworkPort> ConfiguredNetworkPorts(
    const LayeredSettings& settings, int highestPort = 8);

// The RS-485 mode of COMn for adapters whose transmitter the RTS line
// switches: Communication/Rs485Mode<n> (1: on; off when missing) and the
// RTS delays before and after sending, Rs485DelayBefore<n> and
// Rs485DelayAfter<n>, in milliseconds (0..1000; others count as 0).
struct Rs485Mode {
    bool enabled = false;
    int delayBeforeSendMs = 0;
    int delayAfterSendMs = 0;

    friend bool operator==(const Rs485Mode&, const Rs485Mode&) = default;
};
[[nodiscard]] Rs485Mode Rs485ModeForPort(int portNumber, const LayeredSettings& settings);

}  // namespace talvo::link
