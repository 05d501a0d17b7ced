#pragma once

#include "panelsim/Personality.h"

#include <array>
#include <cstdint>

namespace talvo::panelsim {

// The panel on its RS-485 line, as a synoptic panel or the monitor sees it:
// the status block at 0x0000-0x002B (byte 0 the control byte), the mailbox
// at 0x002C-0x0034 and the level-2 code at 0x8001 (tens, units) and 0x8002
// (thousands, hundreds). Writing the control byte with bit 1 set carries out
// the mailbox: a command (first byte 0x01, then the seven key bytes) or an
// event-record request (first byte 0x00, ring index in the second), which the
// panel answers in the mailbox itself. Bits 3 and 4 together start an
// evacuation.
class Rs485Personality final : public Personality {
public:
    static constexpr std::uint16_t kMailboxAddress = 0x002C;
    static constexpr int kMailboxSize = 9;
    // The line numbers 50 records, whatever the size of the panel's ring.
    static constexpr int kLineRingSize = 50;
    static constexpr std::uint8_t kNotServed = 0xAA;

    std::vector<std::uint8_t> answer(const Request& request, PanelState& state,
                                     const ExchangeConditions& conditions) override;

    [[nodiscard]] std::uint8_t controlByte() const { return controlByte_; }
    [[nodiscard]] const std::array<std::uint8_t, kMailboxSize>& mailbox() const { return mailbox_; }

private:
    [[nodiscard]] std::uint8_t readByte(
        std::uint32_t address, const PanelState& state,
        const std::array<std::uint8_t, kStatusBlockBytes>& status) const;
    void write(std::uint16_t address, std::span<const std::uint8_t> data, PanelState& state,
               const ExchangeConditions& conditions);
    void trigger(std::uint8_t control, PanelState& state, const ExchangeConditions& conditions);
    void serveRecord(const PanelState& state);

    std::uint8_t controlByte_ = 0;
    std::array<std::uint8_t, kMailboxSize> mailbox_{};
    bool mailboxPending_ = false;  // written since the last trigger
    // Record request waiting to be served: reads left before it is, or
    // kNoArgument for never.
    std::optional<int> unservedReadsLeft_;
};

}  // namespace talvo::panelsim
