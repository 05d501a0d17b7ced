#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace talvo::link {

// A serial port on a device server: `rfc2217://host:port` (Telnet with the
// Com Port Control option: the program sets the line itself) or
// `tcp://host:port` (raw bytes on the device server's own line settings).
struct NetworkAddress {
    enum class Kind { Rfc2217, RawTcp };
    Kind kind = Kind::Rfc2217;
    QString host;
    std::uint16_t port = 0;

    // As the user writes it, host in brackets when it holds colons.
    [[nodiscard]] QString text() const;
    friend bool operator==(const NetworkAddress&, const NetworkAddress&) = default;
};

// Whether a port name is written as a network address (by its scheme,
// whatever follows), not as a device path.
[[nodiscard]] bool IsNetworkPortName(const QString& name);
// The address in a network port name; nothing, and why, when it is not one
// or is malformed (no host, no port, a port outside 1..65535).
[[nodiscard]] std::optional<NetworkAddress> ParseNetworkPortName(const QString& name,
                                                                 QString* error = nullptr);

}  // namespace talvo::link
