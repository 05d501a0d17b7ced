#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace talvo::panel {

// The panel's event ring in its configuration memory: the number of the
// newest slot, then the slots. From release 1.3 on the ring has 1000 slots
// and a 16-bit pointer, before that 50 slots and a one-byte pointer.
inline constexpr std::uint16_t kEventPointerAddress = 0x53;
inline constexpr std::uint16_t kEventSlotsAddress = 0xD4;
inline constexpr int kEventSlotBytes = 6;
inline constexpr int kShortEventRingSlots = 50;
inline constexpr int kLongEventRingSlots = 1000;
inline constexpr std::uint8_t kEmptyEventCode = 255;

// One slot: time, date (each high byte first), code, argument.
struct PanelEvent {
    std::uint16_t time = 0;  // minutes since midnight
    std::uint16_t date = 0;  // days since 1 January 2000
    std::uint8_t code = 0;   // kEmptyEventCode: the slot holds no event
    std::uint8_t argument = 0;

    [[nodiscard]] bool isEmpty() const { return code == kEmptyEventCode; }
    friend bool operator==(const PanelEvent&, const PanelEvent&) = default;
};

// What a panel writes into a slot it has emptied.
inline constexpr PanelEvent kEmptyEventSlot{0xFFFF, 0xFFFF, kEmptyEventCode, 0xFF};

// The pointer as stored: two bytes, high first, when `sixteenBit`; else the
// first byte alone.
[[nodiscard]] int DecodeEventPointer(std::span<const std::uint8_t> twoBytes, bool sixteenBit);

[[nodiscard]] PanelEvent DecodeEventSlot(std::span<const std::uint8_t> slotBytes);
[[nodiscard]] std::array<std::uint8_t, kEventSlotBytes> EncodeEventSlot(const PanelEvent& event);

// Every slot of `ring` (its bytes from kEventSlotsAddress, whole slots
// only), oldest first: slots pointer+1 to N-1, then 0 to pointer. Empty
// slots stay in their place. A pointer at or beyond N names no slot: the
// slots then come in their stored order, as a ring whose newest slot is the
// last.
[[nodiscard]] std::vector<PanelEvent> DecodeEventRing(std::span<const std::uint8_t> ring,
                                                      int pointer);

}  // namespace talvo::panel
