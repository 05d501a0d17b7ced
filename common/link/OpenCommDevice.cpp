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

NetworkPortCheck CheckNetworkPort(const QString& name, Clock& clock) {
    QString malformed;
    const std::optional<NetworkAddress> address = ParseNetworkPortName(name, &malformed);
    if (!address) return {NetworkPortCheck::Result::NotAnAddress, malformed};
    TComm port;
    port.clock = &clock;
    port.opener = [&](TComm& record, QString* reason) {
        return OpenNetworkCommDevice(*address, record, reason);
    };
    if (!CommOpen(port)) return {NetworkPortCheck::Result::Failed, port.lastError};
    CommClose(port);
    return {address->kind == NetworkAddress::Kind::Rfc2217 ? NetworkPortCheck::Result::LineAccepted
                                                           : NetworkPortCheck::Result::Connected,
            {}};
}

std::unique_ptr<CommDevice> OpenMappedCommDevice(TComm& port, QString* reason) {
    const LayeredSettings settings(port.settingsKeys);
    port.rs485 = Rs485ModeForPort(port.portNumber, settings);
    return OpenNamedCommDevice(DevicePathForPort(port.portNumber, settings), port, reason);
}

}  // namespace talvo::link
