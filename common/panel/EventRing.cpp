#include "common/panel/EventRing.h"

namespace talvo::panel {

namespace {

std::uint16_t HighFirst(std::uint8_t high, std::uint8_t low) {
    return static_cast<std::uint16_t>((high << 8) | low);
}

}  // namespace

int DecodeEventPointer(std::span<const std::uint8_t> twoBytes, bool sixteenBit) {
    return sixteenBit ? HighFirst(twoBytes[0], twoBytes[1]) : twoBytes[0];
}

PanelEvent DecodeEventSlot(std::span<const std::uint8_t> slotBytes) {
    return {HighFirst(slotBytes[0], slotBytes[1]), HighFirst(slotBytes[2], slotBytes[3]),
            slotBytes[4], slotBytes[5]};
}

std::array<std::uint8_t, kEventSlotBytes> EncodeEventSlot(const PanelEvent& event) {
    return {static_cast<std::uint8_t>(event.time >> 8),
            static_cast<std::uint8_t>(event.time),
            static_cast<std::uint8_t>(event.date >> 8),
            static_cast<std::uint8_t>(event.date),
            event.code,
            event.argument};
}

std::vector<PanelEvent> DecodeEventRing(std::span<const std::uint8_t> ring, int pointer) {
    const int slots = static_cast<int>(ring.size()) / kEventSlotBytes;
    std::vector<PanelEvent> events;
    events.reserve(static_cast<std::size_t>(slots));
    const int newest = pointer >= 0 && pointer < slots ? pointer : slots - 1;
    for (int i = 1; i <= slots; ++i) {
        const int slot = (newest + i) % slots;
        events.push_back(DecodeEventSlot(
            ring.subspan(static_cast<std::size_t>(slot * kEventSlotBytes), kEventSlotBytes)));
    }
    return events;
}

}  // namespace talvo::panel
