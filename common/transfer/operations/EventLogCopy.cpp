#include "common/transfer/operations/EventLogCopy.h"

#include <algorithm>

namespace talvo::transfer {

int EventPointer(std::span<const std::uint8_t> twoBytes, bool sixteenBit) {
    return sixteenBit ? (twoBytes[0] << 8) | twoBytes[1] : twoBytes[0];
}

void CopyEventRing(std::span<const std::uint8_t> ring, int pointer, config::Tag_Eventi& eventi) {
    const int n = std::min(static_cast<int>(ring.size()) / kEventSlotBytes, config::kEventSlots);
    if (n == 0) return;
    const int newest = pointer >= 0 && pointer < n ? pointer : n - 1;
    for (int i = 0; i < n; ++i) {
        const int slot = (newest + 1 + i) % n;
        const auto bytes =
            ring.subspan(static_cast<std::size_t>(slot * kEventSlotBytes), kEventSlotBytes);
        config::Tag_Evento& event = eventi[static_cast<std::size_t>(i)];
        event.Ora = static_cast<std::uint16_t>((bytes[0] << 8) | bytes[1]);
        event.Data = static_cast<std::uint16_t>((bytes[2] << 8) | bytes[3]);
        event.Evento = bytes[4];
        event.Dato = bytes[5];
    }
}

}  // namespace talvo::transfer
