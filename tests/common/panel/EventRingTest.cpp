#include "common/panel/EventRing.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace talvo {
namespace {

// Slot s holds the time s, the date 7000 + s, the code s % 200, argument 3.
panel::PanelEvent NumberedEvent(int s) {
    return {static_cast<std::uint16_t>(s), static_cast<std::uint16_t>(7000 + s),
            static_cast<std::uint8_t>(s % 200), 3};
}

std::vector<std::uint8_t> RingOf(const std::vector<panel::PanelEvent>& ringSlots) {
    std::vector<std::uint8_t> ring;
    for (const panel::PanelEvent& event : ringSlots) {
        const auto bytes = panel::EncodeEventSlot(event);
        ring.insert(ring.end(), bytes.begin(), bytes.end());
    }
    return ring;
}

std::vector<std::uint8_t> NumberedRing(int slotCount) {
    std::vector<panel::PanelEvent> ringSlots;
    for (int s = 0; s < slotCount; ++s) ringSlots.push_back(NumberedEvent(s));
    return RingOf(ringSlots);
}

struct RingCase {
    int slotCount;
    int pointer;
    int oldestSlot;  // the slot that comes first
};

class EventRingOrder : public ::testing::TestWithParam<RingCase> {};

TEST_P(EventRingOrder, OldestFirstWrappingAfterThePointer) {
    const RingCase c = GetParam();
    const std::vector<panel::PanelEvent> events =
        panel::DecodeEventRing(NumberedRing(c.slotCount), c.pointer);
    ASSERT_EQ(static_cast<int>(events.size()), c.slotCount);
    for (int i = 0; i < c.slotCount; ++i)
        ASSERT_EQ(events[static_cast<std::size_t>(i)],
                  NumberedEvent((c.oldestSlot + i) % c.slotCount))
            << "entry " << i;
}

INSTANTIATE_TEST_SUITE_P(
    BothRingSizes, EventRingOrder,
    ::testing::Values(RingCase{panel::kShortEventRingSlots, 10, 11},  // wrapped mid-ring
                      RingCase{panel::kShortEventRingSlots, 0, 1},
                      RingCase{panel::kShortEventRingSlots, 49, 0},   // newest last
                      RingCase{panel::kShortEventRingSlots, 50, 0},   // at N: stored order
                      RingCase{panel::kShortEventRingSlots, 255, 0},  // beyond N
                      RingCase{panel::kShortEventRingSlots, -1, 0},
                      RingCase{panel::kLongEventRingSlots, 999, 0},
                      RingCase{panel::kLongEventRingSlots, 0, 1},
                      RingCase{panel::kLongEventRingSlots, 517, 518},
                      RingCase{panel::kLongEventRingSlots, 1000, 0},
                      RingCase{panel::kLongEventRingSlots, 65535, 0}));

TEST(EventRing, EmptySlotsKeepTheirPlace) {
    // A short ring with ten events in slots 0-9 and the pointer on the tenth.
    std::vector<panel::PanelEvent> ringSlots(panel::kShortEventRingSlots, panel::kEmptyEventSlot);
    for (int s = 0; s < 10; ++s) ringSlots[static_cast<std::size_t>(s)] = NumberedEvent(s);
    const auto events = panel::DecodeEventRing(RingOf(ringSlots), 9);
    ASSERT_EQ(events.size(), ringSlots.size());
    for (std::size_t i = 0; i < 40; ++i) {
        EXPECT_TRUE(events[i].isEmpty()) << i;
        EXPECT_EQ(events[i], panel::kEmptyEventSlot) << i;
    }
    for (int s = 0; s < 10; ++s)
        EXPECT_EQ(events[static_cast<std::size_t>(40 + s)], NumberedEvent(s));
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const panel::PanelEvent& e) { return !e.isEmpty(); }),
              10);
}

TEST(EventRing, OnlyCode255MarksAnEmptySlot) {
    EXPECT_TRUE((panel::PanelEvent{0, 0, 255, 0}).isEmpty());
    EXPECT_FALSE((panel::PanelEvent{0xFFFF, 0xFFFF, 254, 0xFF}).isEmpty());
    EXPECT_FALSE(panel::PanelEvent{}.isEmpty());
}

TEST(EventRing, SlotBytesHighFirst) {
    const panel::PanelEvent event{0x0102, 0x0304, 0x05, 0x06};
    const std::array<std::uint8_t, panel::kEventSlotBytes> bytes{1, 2, 3, 4, 5, 6};
    EXPECT_EQ(panel::EncodeEventSlot(event), bytes);
    EXPECT_EQ(panel::DecodeEventSlot(bytes), event);
}

TEST(EventRing, OnlyWholeSlotsCount) {
    std::vector<std::uint8_t> ring = NumberedRing(3);
    ring.insert(ring.end(), {9, 9, 9, 9});
    const auto events = panel::DecodeEventRing(ring, 0);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0], NumberedEvent(1));
    EXPECT_TRUE(panel::DecodeEventRing({}, 0).empty());
}

TEST(EventRing, PointerWidthFollowsTheRelease) {
    struct Case {
        std::array<std::uint8_t, 2> bytes;
        bool sixteenBit;
        int pointer;
    };
    const Case cases[] = {
        {{0x03, 0xE7}, true, 999}, {{0x03, 0xE7}, false, 3},    {{0x00, 0x31}, true, 49},
        {{0x31, 0x00}, false, 49}, {{0xFF, 0xFF}, true, 65535}, {{0xFF, 0x00}, false, 255},
    };
    for (const Case& c : cases)
        EXPECT_EQ(panel::DecodeEventPointer(c.bytes, c.sixteenBit), c.pointer)
            << int(c.bytes[0]) << "," << int(c.bytes[1]) << " wide " << c.sixteenBit;
}

}  // namespace
}  // namespace talvo
