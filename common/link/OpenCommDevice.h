#pragma once

#include "common/link/CommDevice.h"

#include <QString>

#include <memory>

namespace talvo::link {

struct TComm;

// Opens what a port name names: `rfc2217://host:port` or `tcp://host:port`
// a device server's port, anything else a device path. On failure returns
// null, a reason for the user and the kind in port.openFailure.
[[nodiscard]] std::unique_ptr<CommDevice> OpenNamedCommDevice(const QString& name, TComm& port,
                                                              QString* reason);
// The same for the name the record's COMn maps to (Communication/Device<n>),
// with the port's RS-485 mode from the same settings.
[[nodiscard]] std::unique_ptr<CommDevice> OpenMappedCommDevice(TComm& port, QString* reason);

// What trying a device server's address found: the line set (RFC 2217),
// the connection made (raw TCP: nothing to set), or why not.
struct NetworkPortCheck {
    enum class Result { LineAccepted, Connected, NotAnAddress, Failed };
    Result result = Result::Failed;
    QString reason;  // for NotAnAddress and Failed
};
// Connects to the address as a panel operation would, with the record's
// line settings, and lets go again.
[[nodiscard]] NetworkPortCheck CheckNetworkPort(const QString& name, Clock& clock);

}  // namespace talvo::link
