#include "common/link/OpenCommDevice.h"

#include "common/link/NetworkCommDevice.h"
#include "common/link/NetworkPort.h"
#include "common/link/PortMapping.h"
#include "common/link/PosixCommDevice.h"
#include "common/link/SerialPort.h"

namespace talvo::link {

std::unique_ptr<CommDevice> OpenNamedCommDevice(const QString& name, TComm& port, QString* reason) {
    if (!IsNetworkPortName(name)) return OpenPosixCommDevicePath(name, port, reason);
    QString malformed;
    const std::optional<NetworkAddress> address = ParseNetworkPortName(name, &malformed);
    if (!address) {
        port.openFailure = OpenFailure::Other;
        if (reason) *reason = malformed;
        return nullptr;
    }
    return OpenNetworkCommDevice(*address, port, reason);
}

std::unique_ptr<CommDevice> OpenMappedCommDevice(TComm& port, QString* reason) {
    const LayeredSettings settings(port.settingsKeys);
    port.rs485 = Rs485ModeForPort(port.portNumber, settings);
    return OpenNamedCommDevice(DevicePathForPort(port.portNumber, settings), port, reason);
}

}  // namespace talvo::link
