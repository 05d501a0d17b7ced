#include "panelsim/Rs485Personality.h"

#include "common/panel/FrameChecksum.h"
#include "panelsim/PanelState.h"

#include <algorithm>

namespace talvo::panelsim {

namespace {

constexpr std::uint32_t kCodeTensUnits = 0x8001;
constexpr std::uint32_t kCodeThousandsHundreds = 0x8002;
constexpr std::uint16_t kCodeAddress = 0x4E;  // Codice, four BCD digits, high byte first
constexpr std::uint8_t kTrigger = 0x02;
constexpr std::uint8_t kEvacuation = 0x18;
constexpr std::uint8_t kCommandMailbox = 0x01;
constexpr std::uint8_t kRecordMailbox = 0x00;

bool inMailbox(std::uint32_t address) {
    return address >= Rs485Personality::kMailboxAddress &&
           address < Rs485Personality::kMailboxAddress + Rs485Personality::kMailboxSize;
}

}  // namespace

std::vector<std::uint8_t> Rs485Personality::answer(const Request& request, PanelState& state,
                                                   const ExchangeConditions& conditions) {
    std::vector<std::uint8_t> reply(request.header.begin(), request.header.end());
    if (!request.isRead) {
        write(request.address, request.data, state, conditions);
        return reply;
    }
    const auto first = static_cast<std::uint32_t>(request.address);
    const auto last = first + static_cast<std::uint32_t>(request.count);
    if (unservedReadsLeft_ && first < kMailboxAddress + kMailboxSize && last > kMailboxAddress) {
        // A read of the mailbox: the held request is served once its reads
        // have run out, and shows as written until then.
        if (*unservedReadsLeft_ == 0) {
            unservedReadsLeft_.reset();
            serveRecord(state);
        } else if (*unservedReadsLeft_ > 0) {
            --*unservedReadsLeft_;
        }
    }
    const auto status = StatusBlock(state.conditions, controlByte_, PanelTime(state, conditions));
    std::vector<std::uint8_t> data;
    data.reserve(static_cast<std::size_t>(request.count));
    for (std::uint32_t address = first; address < last; ++address)
        data.push_back(readByte(address, state, status));
    reply.insert(reply.end(), data.begin(), data.end());
    reply.push_back(panel::FrameChecksum(data));
    return reply;
}

std::uint8_t Rs485Personality::readByte(
    std::uint32_t address, const PanelState& state,
    const std::array<std::uint8_t, kStatusBlockBytes>& status) const {
    if (address < kStatusBlockBytes) return status[address];
    if (inMailbox(address)) return mailbox_[address - kMailboxAddress];
    if (address == kCodeThousandsHundreds) return state.memory[kCodeAddress];
    if (address == kCodeTensUnits) return state.memory[kCodeAddress + 1];
    return 0;  // nothing else is offered on this line
}

void Rs485Personality::write(std::uint16_t address, std::span<const std::uint8_t> data,
                             PanelState& state, const ExchangeConditions& conditions) {
    std::optional<std::uint8_t> control;
    for (std::size_t i = 0; i < data.size(); ++i) {
        const std::uint32_t at = address + static_cast<std::uint32_t>(i);
        if (at == 0) {
            control = data[i];
        } else if (inMailbox(at)) {
            mailbox_[at - kMailboxAddress] = data[i];
            mailboxPending_ = true;
            unservedReadsLeft_.reset();  // a new request replaces a held one
        }
        // The rest of the status block is the panel's own: writes leave it.
    }
    if (control) trigger(*control, state, conditions);
}

void Rs485Personality::trigger(std::uint8_t control, PanelState& state,
                               const ExchangeConditions& conditions) {
    // The action bits are one-shot; the rest of the byte is kept.
    controlByte_ = static_cast<std::uint8_t>(control & ~(kTrigger | kEvacuation));
    const QDateTime now = PanelTime(state, conditions);
    if ((control & kEvacuation) == kEvacuation) StartEvacuation(state, now);
    if ((control & kTrigger) == 0 || !mailboxPending_) return;
    // Each mailbox write is carried out once: a repeated trigger must not
    // press the same keys again.
    mailboxPending_ = false;
    if (mailbox_[0] == kCommandMailbox) {
        PressKeys(state, std::span(mailbox_).subspan<1, 7>(), now);
    } else if (mailbox_[0] == kRecordMailbox) {
        if (conditions.unservedReads)
            unservedReadsLeft_ = *conditions.unservedReads;
        else
            serveRecord(state);
    }
}

void Rs485Personality::serveRecord(const PanelState& state) {
    const int ringSize = state.eventSlotCount();
    const int newest = state.eventPointer() % ringSize;
    const int requested = mailbox_[1];
    // Line index = slot mod 50, the same for the 50- and the 1000-slot ring.
    // The slot of an index is the one among the newest 50 that has it; an
    // index beyond the line's ring asks for the newest record.
    int slot = newest;
    if (requested < kLineRingSize) {
        const int back = (newest % kLineRingSize - requested + kLineRingSize) % kLineRingSize;
        slot = (newest - back + ringSize) % ringSize;
    }
    const PanelEvent event = state.eventAt(slot);
    // Bytes 0 and 1 keep the request, so a repeated trigger asks the same.
    mailbox_[2] = static_cast<std::uint8_t>(event.time >> 8);
    mailbox_[3] = static_cast<std::uint8_t>(event.time & 0xFF);
    mailbox_[4] = static_cast<std::uint8_t>(event.date >> 8);
    mailbox_[5] = static_cast<std::uint8_t>(event.date & 0xFF);
    mailbox_[6] = event.code;
    mailbox_[7] = event.argument;
    mailbox_[8] = static_cast<std::uint8_t>(slot % kLineRingSize);
}

}  // namespace talvo::panelsim
