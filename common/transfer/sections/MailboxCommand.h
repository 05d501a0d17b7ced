#pragma once

#include "common/transfer/sections/SectionRun.h"

#include <QString>

#include <cstdint>
#include <span>

namespace talvo::transfer {

// One command to a device behind the panel's mailbox (expansion board,
// extinguishing module, LCD keypad). The panel never answers at a command
// address, so whether the command ran shows only in the mailbox's status
// byte, at `count` + 1: 0x00 done, 0xFF the device did not answer.
//
// Before each attempt the status byte is set to a mark the panel never
// writes; a status still holding the mark afterwards means the panel did
// not carry the command out, and the attempt is repeated. After an attempt
// whose reply did not come, the line is drained until quiet, so that a late
// reply is never taken for a later exchange's.
struct MailboxCommand {
    std::uint16_t address = 0;    // the device's command address
    int count = 0;                // data bytes the command moves (1-16)
    int pauseMs = 0;              // the device's time to act
    bool stoppable = true;        // the pause tests AbortRequested
    bool abortWhenSilent = true;  // a silent device sets AbortRequested
    QString device;               // the device's name, for text 10215
};

// The status byte's mark: neither "done" nor "did not answer".
inline constexpr std::uint8_t kUnexecutedMark = 0xA5;

// The device fills the mailbox; its `count` bytes go to `data`. The caller
// stores them, then asks run.proceed().
bool ReadThroughMailbox(SectionRun& run, const MailboxCommand& command,
                        std::span<std::uint8_t> data);
// `data` (`count` bytes) goes through the mailbox into the device. The
// command frame carries `frame` (the device takes the mailbox, not these
// bytes), or `data` when `frame` is empty.
bool WriteThroughMailbox(SectionRun& run, const MailboxCommand& command,
                         std::span<const std::uint8_t> data,
                         std::span<const std::uint8_t> frame = {});

}  // namespace talvo::transfer
