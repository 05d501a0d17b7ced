#pragma once

#include "panelsim/MailboxDevice.h"
#include "panelsim/Personality.h"

#include <memory>
#include <vector>

namespace talvo::panelsim {

// The panel on its configuration port: plain memory below 0x8000; the clock
// at 0x8000, the identity at 0x8001, the mailbox at 0x8002 and the live
// readings at 0x8003 (each decided by the exchange's start address); command
// addresses 0xB000-0xBFFF for the mailbox devices, never echoed.
class ConfigPortPersonality final : public Personality {
public:
    explicit ConfigPortPersonality(KeypadStatus keypadStatus = KeypadStatus::Byte);
    explicit ConfigPortPersonality(std::vector<std::unique_ptr<MailboxDevice>> devices);

    std::vector<std::uint8_t> answer(const Request& request, PanelState& state,
                                     const ExchangeConditions& conditions) override;

    // Panel clock encoding: days since 1 January 2000 and minutes since
    // midnight, each 16-bit high byte first.
    [[nodiscard]] static std::array<std::uint8_t, 4> EncodeClock(const QDateTime& time);
    [[nodiscard]] static QDateTime DecodeClock(std::span<const std::uint8_t> bytes);

private:
    std::vector<std::uint8_t> readData(std::uint16_t address, int count, const PanelState& state,
                                       const ExchangeConditions& conditions) const;
    void writeData(std::uint16_t address, std::span<const std::uint8_t> data, PanelState& state,
                   const ExchangeConditions& conditions) const;
    void runCommand(const Request& request, PanelState& state,
                    const ExchangeConditions& conditions);

    std::vector<std::unique_ptr<MailboxDevice>> devices_;
};

}  // namespace talvo::panelsim
