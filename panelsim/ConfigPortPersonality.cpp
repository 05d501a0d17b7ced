#include "panelsim/ConfigPortPersonality.h"

#include "common/panel/AddressMap.h"
#include "common/panel/FrameChecksum.h"

#include <algorithm>

namespace talvo::panelsim {

namespace {

constexpr std::uint16_t kClock = panel::kClockAddress;
constexpr std::uint16_t kIdentity = panel::kIdentityAddress;
constexpr std::uint16_t kMailbox = panel::kMailboxAddress;
constexpr std::uint16_t kReadings = panel::kLiveReadingsAddress;
constexpr std::uint8_t kDeviceSilent = 0xFF;

const QDate kEpoch(2000, 1, 1);

bool isCommand(std::uint16_t address) { return address >= 0xB000 && address <= 0xBFFF; }

}  // namespace

ConfigPortPersonality::ConfigPortPersonality(KeypadStatus keypadStatus)
    : devices_(StandardDevices(keypadStatus)) {}

ConfigPortPersonality::ConfigPortPersonality(std::vector<std::unique_ptr<MailboxDevice>> devices)
    : devices_(std::move(devices)) {}

std::array<std::uint8_t, 4> ConfigPortPersonality::EncodeClock(const QDateTime& time) {
    const auto days = static_cast<std::uint16_t>(kEpoch.daysTo(time.date()));
    const auto minutes = static_cast<std::uint16_t>(time.time().hour() * 60 + time.time().minute());
    return {static_cast<std::uint8_t>(days >> 8), static_cast<std::uint8_t>(days & 0xFF),
            static_cast<std::uint8_t>(minutes >> 8), static_cast<std::uint8_t>(minutes & 0xFF)};
}

QDateTime ConfigPortPersonality::DecodeClock(std::span<const std::uint8_t> bytes) {
    const int days = (bytes[0] << 8) | bytes[1];
    const int minutes = (bytes[2] << 8) | bytes[3];
    return QDateTime(kEpoch.addDays(days), QTime(0, 0).addSecs(60 * (minutes % 1440)));
}

std::vector<std::uint8_t> ConfigPortPersonality::answer(const Request& request, PanelState& state,
                                                        const ExchangeConditions& conditions) {
    if (isCommand(request.address)) {
        runCommand(request, state, conditions);
        return {};  // the panel never answers at a command address
    }
    std::vector<std::uint8_t> reply(request.header.begin(), request.header.end());
    if (request.isRead) {
        const std::vector<std::uint8_t> data =
            readData(request.address, request.count, state, conditions);
        reply.insert(reply.end(), data.begin(), data.end());
        reply.push_back(panel::FrameChecksum(data));
    } else {
        writeData(request.address, request.data, state, conditions);
    }
    return reply;
}

std::vector<std::uint8_t> ConfigPortPersonality::readData(
    std::uint16_t address, int count, const PanelState& state,
    const ExchangeConditions& conditions) const {
    std::vector<std::uint8_t> data(static_cast<std::size_t>(count), 0);
    auto fill = [&data](auto first, auto last) {
        std::copy_n(first,
                    std::min<std::size_t>(data.size(), static_cast<std::size_t>(last - first)),
                    data.begin());
    };
    if (address < 0x8000) {
        for (std::size_t i = 0; i < data.size(); ++i)
            data[i] = state.memory[(address + i) % 0x8000];
    } else if (address == kClock) {
        const auto clock = EncodeClock(PanelTime(state, conditions));
        fill(clock.begin(), clock.end());
    } else if (address == kIdentity) {
        const std::array<std::uint8_t, 2> identity{state.releaseByte, state.model};
        fill(identity.begin(), identity.end());
    } else if (address == kMailbox) {
        fill(state.mailbox.begin(), state.mailbox.end());
    } else if (address == kReadings) {
        fill(state.readings.begin(), state.readings.end());
    }
    return data;
}

void ConfigPortPersonality::writeData(std::uint16_t address, std::span<const std::uint8_t> data,
                                      PanelState& state,
                                      const ExchangeConditions& conditions) const {
    if (address < 0x8000) {
        for (std::size_t i = 0; i < data.size(); ++i)
            state.memory[(address + i) % 0x8000] = data[i];
    } else if (address == kClock && data.size() >= 4) {
        state.clockOffsetSeconds = conditions.hostTime.secsTo(DecodeClock(data));
    } else if (address == kMailbox) {
        // The bytes after the written ones keep the last command's status.
        std::copy_n(data.begin(), std::min(data.size(), state.mailbox.size()),
                    state.mailbox.begin());
    }
    // The identity and the readings are read-only; other addresses hold nothing.
}

void ConfigPortPersonality::runCommand(const Request& request, PanelState& state,
                                       const ExchangeConditions& conditions) {
    const auto device = std::find_if(devices_.begin(), devices_.end(), [&](const auto& candidate) {
        return candidate->owns(request.address);
    });
    if (device == devices_.end()) return;
    // Data of n bytes, one spare byte, then the status: at n + 1.
    const auto statusIndex = static_cast<std::size_t>(
        std::clamp((*device)->mailboxOffset(request.address) + request.count + 1, 1,
                   static_cast<int>(PanelState::kMailboxSize) - 1));
    const bool answers =
        (*device)->fitted(state) && !conditions.silentDevices.contains((*device)->name());
    if (!(*device)->writesStatus()) {
        if (answers) (*device)->command(request.address, request.isRead, request.count, state);
        return;
    }
    if (!answers) {
        state.mailbox[statusIndex] = kDeviceSilent;
        return;
    }
    (*device)->command(request.address, request.isRead, request.count, state);
    state.mailbox[statusIndex - 1] = 0;
    state.mailbox[statusIndex] = 0;
}

}  // namespace talvo::panelsim
