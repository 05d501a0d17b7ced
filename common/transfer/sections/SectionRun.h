#pragma once

#include "common/link/LinkParams.h"
#include "common/link/SerialPort.h"

#include <QString>

#include <cstdint>
#include <span>

namespace talvo::transfer {

// The frame every panel operation shares: progress messages, the abort test
// after each step, and the one way a failed exchange is reported (warning
// box, progress hidden, AbortRequested set). Each step returns false when
// the operation must end; the caller then returns false at once.
class SectionRun {
public:
    SectionRun(link::TComm& port, link::LinkParams& params);

    // Stop button, then messages 1, 4 and 2 with `maximum`. False when an
    // abort was already pending.
    bool begin(int maximum, bool stoppable);

    // One range from the panel. The caller stores what arrived, then asks
    // proceed(): a stop ends the operation after the step, data kept.
    bool fetch(std::uint16_t address, std::span<std::uint8_t> destination);
    // The abort test after a step that succeeded.
    bool proceed();
    // fetch() and proceed() for bytes that are only looked at later.
    bool read(std::uint16_t address, std::span<std::uint8_t> destination);
    bool write(std::uint16_t address, std::span<const std::uint8_t> source);
    bool writeByte(std::uint16_t address, std::uint8_t value);
    // A read at a command address: the panel only starts the device.
    bool command(std::uint16_t address, int count);
    // A pause of the protocol, followed by the abort test.
    bool pause(int milliseconds);
    // A pause that lets nothing else run (the keypad's busy waits).
    void busyWait(int milliseconds);

    // A mailbox device that did not answer: text 10215 and its name.
    bool deviceSilent(const QString& description, bool setAbort);
    // Empties the receive queue, each byte with the 0.1-second limit.
    void discardWaiting();
    // One attempt of a range read, nothing reported: the caller retries.
    bool fetchOnce(std::uint16_t address, std::span<std::uint8_t> destination);
    // Drops whatever still arrives until nothing came for a whole echo
    // limit, so that a late reply is never taken for a later exchange's.
    // False (lineNotQuiet set) when the line keeps sending.
    bool drainUntilQuiet();
    // A failed exchange at `address`: the transfer error (or the line that
    // is not quiet) in a warning box, progress hidden, abort set; false.
    bool failed(bool isRead, std::uint16_t address);

    // The end of a successful operation: hides the progress window.
    bool finish();
    [[nodiscard]] bool abortPending() const;

    [[nodiscard]] link::TComm& port() { return port_; }
    [[nodiscard]] link::LinkParams& params() { return params_; }

private:
    link::TComm& port_;
    link::LinkParams& params_;
};

}  // namespace talvo::transfer
