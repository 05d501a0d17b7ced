#pragma once

namespace talvo::link {

// Why a port could not be opened, as a value the caller can act on (retry a
// busy port, tell the user to join the port's group).
enum class OpenFailure {
    None,          // the port is open
    Busy,          // another program holds the port (EBUSY, its lock)
    NoPermission,  // the user may not open the device
    NotFound,      // no such device: never there, or unplugged
    Other,         // anything else: not a terminal, settings refused
    // The port's RS-485 mode is on, and the adapter's driver has none.
    Rs485Unsupported,
};

// The kind of an errno value returned by open(), flock() or a setting call.
[[nodiscard]] OpenFailure OpenFailureOfErrno(int error);

}  // namespace talvo::link
