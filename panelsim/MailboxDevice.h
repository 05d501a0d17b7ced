#pragma once

#include "panelsim/PanelState.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace talvo::panelsim {

// A device that the panel reaches through its mailbox. A command exchange at
// one of the device's command addresses moves data between the mailbox and
// the device: a read command fills the mailbox from the device, a write
// command stores the mailbox into the device. To add a device behaviour,
// implement this interface and hand it to the personality's device list.
class MailboxDevice {
public:
    virtual ~MailboxDevice() = default;
    [[nodiscard]] virtual bool owns(std::uint16_t address) const = 0;
    [[nodiscard]] virtual bool fitted(const PanelState& state) const = 0;
    // Name used in the fault list ("exp1", "ext2", "lcd3", ...).
    [[nodiscard]] virtual const char* name() const = 0;
    // Carries out the command; `count` is the exchange's byte count.
    virtual void command(std::uint16_t address, bool isRead, int count, PanelState& state) = 0;
    // Where in the mailbox the command's data start: a range longer than one
    // block continues at the next command address and mailbox position.
    [[nodiscard]] virtual int mailboxOffset(std::uint16_t /*address*/) const { return 0; }
    // Whether the panel reports on the device's commands in the mailbox's
    // status byte. A device without one moves its data and nothing else; a
    // command it cannot carry out leaves the mailbox as it was.
    [[nodiscard]] virtual bool writesStatus() const { return true; }
};

// Whether the panel writes a status byte after a keypad command, as it does
// for boards and modules (Byte), or moves the keypad's text and nothing else
// (None).
enum class KeypadStatus { Byte, None };

// Expansion board e (0 or 1): image blocks j = 0-6 at 0xB280 + 0x100 e + 8j,
// zone readings at 0xB214 + 0x100 e.
[[nodiscard]] std::unique_ptr<MailboxDevice> MakeExpansionBoard(int board);
// Extinguishing module m (0 or 1) at 0xB020 + 0x100 m; its bytes 8-9 also
// at 0xB028 + 0x100 m, for consoles that move 10 bytes in blocks of 8.
[[nodiscard]] std::unique_ptr<MailboxDevice> MakeExtinguishingModule(int module);
// LCD keypad k (0-3) at 0xB800 + 0x100 k: +0x2B selects the text numbered by
// the mailbox's first byte, +0x80 moves the selected text.
[[nodiscard]] std::unique_ptr<MailboxDevice> MakeLcdKeypad(
    int keypad, KeypadStatus status = KeypadStatus::Byte);

// The devices of the configuration port.
[[nodiscard]] std::vector<std::unique_ptr<MailboxDevice>> StandardDevices(
    KeypadStatus keypadStatus = KeypadStatus::Byte);

}  // namespace talvo::panelsim
