#pragma once

#include "common/link/LinkParams.h"
#include "common/link/SerialPort.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace talvo::transfer {

// What the panel's mailbox holds as far as this operation has seen: each
// byte the last exchange wrote or read there, or nothing where a device
// command may have changed it since.
class MailboxContents {
public:
    static constexpr std::size_t kSize = 18;

    void wrote(std::span<const std::uint8_t> bytes) { note(bytes); }
    void read(std::span<const std::uint8_t> bytes) { note(bytes); }
    // A device command ran, or may have: nothing is known any more.
    void forget() { bytes_.fill(std::nullopt); }
    // The first `count` bytes, when every one of them is known.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> known(std::size_t count) const;

private:
    void note(std::span<const std::uint8_t> bytes);
    std::array<std::optional<std::uint8_t>, kSize> bytes_{};
};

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
    // Kept up to date by every exchange of this run.
    [[nodiscard]] const MailboxContents& mailbox() const { return mailbox_; }
    // Set by the mailbox commands: the last device read brought the data the
    // mailbox held already, so the next is likely to do the same.
    bool repeatingData = false;

private:
    void noteWrite(std::uint16_t address, std::span<const std::uint8_t> source, bool done);
    void noteRead(std::uint16_t address, std::span<const std::uint8_t> destination);

    link::TComm& port_;
    link::LinkParams& params_;
    MailboxContents mailbox_;
};

}  // namespace talvo::transfer
