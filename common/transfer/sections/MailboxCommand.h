#pragma once

#include "common/transfer/sections/SectionRun.h"

#include <QString>

#include <cstdint>
#include <span>

namespace talvo::transfer {

// One command to a device behind the panel's mailbox (expansion board,
// extinguishing module, LCD keypad). The panel never answers at a command
// address, so whether a command ran shows only in the mailbox.
//
// A read command ran when the mailbox afterwards differs from what it held
// before: the run knows that from its own last exchange with the mailbox
// (and marks it first when it does not). Only a reply equal to the earlier
// contents leaves "not carried out" and "the same data" apart; then the
// mailbox's first byte is overwritten with one that differs from it and from
// the data expected again, and the command is repeated. After a read that
// brought the same data again, or data whose bytes are all alike, the next
// command is marked beforehand, which costs one write of one byte instead of
// a repeated command. A mark is a write like any other, 100 ms of pause
// after its echo included, so data that repeats from block to block costs
// one such write per block: nothing else the master sends changes the
// mailbox, and without a change a lost command and the same data look alike.
//
// Boards and modules also write a status byte at `count` + 1 (0xFF: the
// device did not answer). A write command to them is checked by that byte:
// it goes out set to a mark the panel never writes, and a mark still there
// afterwards means the command was lost. Keypads write no status: they move
// their text and nothing else (hasStatus false).
//
// After an attempt whose reply did not come, the line is drained until
// quiet, so that a late reply is never taken for a later exchange's. The
// attempts end after `Retry`; then the device is reported silent.
struct MailboxCommand {
    std::uint16_t address = 0;    // the device's command address
    int count = 0;                // data bytes the command moves (1-16)
    int pauseMs = 0;              // the device's time to act
    bool stoppable = true;        // the pause tests AbortRequested
    bool abortWhenSilent = true;  // a silent device sets AbortRequested
    QString device;               // the device's name, for text 10215
    bool hasStatus = true;        // the device reports in the status byte
};

// The status byte's mark for write commands: neither "done" nor "did not
// answer".
inline constexpr std::uint8_t kUnexecutedMark = 0xA5;

// The device fills the mailbox; its `count` bytes go to `data`. The caller
// stores them, then asks run.proceed().
bool ReadThroughMailbox(SectionRun& run, const MailboxCommand& command,
                        std::span<std::uint8_t> data);
// `data` (`count` bytes) goes through the mailbox into a board or module.
// The command frame carries `frame` (the device takes the mailbox, not these
// bytes), or `data` when `frame` is empty.
bool WriteThroughMailbox(SectionRun& run, const MailboxCommand& command,
                         std::span<const std::uint8_t> data,
                         std::span<const std::uint8_t> frame = {});

}  // namespace talvo::transfer
