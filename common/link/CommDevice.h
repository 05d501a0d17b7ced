#pragma once

#include "common/platform/Clock.h"

#include <QString>

#include <cstdint>
#include <span>

namespace talvo::link {

// The operating-system side of one open serial port. The POSIX device drives
// real ports and pseudo-terminals; tests plug in a simulated line that runs in
// virtual time.
class CommDevice {
public:
    virtual ~CommDevice() = default;

    // Bytes waiting in the receive queue; -1 when the system refuses to say.
    [[nodiscard]] virtual int available() = 0;
    // Reads what is waiting, up to buffer.size(); returns the count or -1.
    virtual int read(std::span<std::uint8_t> buffer) = 0;
    // Writes all bytes before returning; returns the count or -1. A line
    // that takes none of them for too long fails the write instead of
    // blocking the caller.
    virtual int write(std::span<const std::uint8_t> bytes) = 0;
    // Blocks without spinning until at least `count` bytes wait, the line is
    // lost or `timeout` has passed. Callers check for themselves which one.
    virtual void waitForInput(int count, Clock::Duration timeout) = 0;
    // True once the other end has gone (a pseudo-terminal whose master closed).
    [[nodiscard]] virtual bool lineLost() const = 0;
    // Looks for a hang-up without waiting, so that an empty queue can be told
    // from a line that is gone; false once the line is lost.
    virtual bool checkLine() { return !lineLost(); }
    // Modem-line control; false when the device does not support it.
    virtual bool setDtr(bool active) = 0;
    virtual bool setRts(bool /*active*/) { return false; }
    // Line-error flags gathered since the last call, in the line-error
    // table's bit values.
    virtual std::uint32_t takeLineErrors() = 0;
    // The system's wording of the last failure.
    [[nodiscard]] virtual QString systemError() const = 0;
    virtual bool close() = 0;
};

}  // namespace talvo::link
