#pragma once

#include "common/config/ConfigRecords.h"

#include <cstdint>
#include <span>

namespace talvo::transfer {

// Where the event ring's pointer lives and how it is read.
inline constexpr std::uint16_t kEventPointerAddress = 0x53;
inline constexpr std::uint16_t kEventSlotsAddress = 0xD4;
inline constexpr int kEventSlotBytes = 6;

// The newest slot: 16-bit from 1.3 on, else the first byte alone.
[[nodiscard]] int EventPointer(std::span<const std::uint8_t> twoBytes, bool sixteenBit);

// Copies `ring` (N slots of 6 bytes) into `eventi` from index 0,
// oldest first: slots p+1 to N-1, then 0 to p. Entries from N on are left as
// they were. A pointer at or beyond N names no slot: the slots are then
// taken in their stored order, as a ring whose newest slot is the last.
void CopyEventRing(std::span<const std::uint8_t> ring, int pointer, config::Tag_Eventi& eventi);

}  // namespace talvo::transfer
