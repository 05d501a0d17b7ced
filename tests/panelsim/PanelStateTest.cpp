#include "panelsim/PanelState.h"

#include <gtest/gtest.h>

namespace talvo::panelsim {
namespace {

PanelEvent event(int n) {
    return {static_cast<std::uint16_t>(n), static_cast<std::uint16_t>(9000 + n),
            static_cast<std::uint8_t>(n % 200), static_cast<std::uint8_t>(n % 7)};
}

struct RingCase {
    std::uint8_t release;
    int ringSize;
    bool wide;
};

class EventRing : public ::testing::TestWithParam<RingCase> {};

TEST_P(EventRing, SizeAndPointerFollowTheRelease) {
    PanelState state = PanelState::factoryDefault(8, GetParam().release);
    EXPECT_EQ(state.eventSlotCount(), GetParam().ringSize);
    EXPECT_TRUE(state.events().empty());

    state.setEvents({event(1), event(2), event(3)});
    EXPECT_EQ(state.eventPointer(), 2);
    // The pointer is the newest slot: two bytes high first, or one byte.
    EXPECT_EQ(state.memory[0x53], GetParam().wide ? 0 : 2);
    EXPECT_EQ(state.memory[0x54], GetParam().wide ? 2 : 0);
    // Slot 0 at 0xD4: time, date (high bytes first), code, argument.
    EXPECT_EQ(state.memory[0xD4 + 1], 1);
    EXPECT_EQ(state.memory[0xD4 + 2], (9001 >> 8));
    EXPECT_EQ(state.memory[0xD4 + 3], (9001 & 0xFF));
    EXPECT_EQ(state.memory[0xD4 + 4], 1);
}

TEST_P(EventRing, KeepsTheNewestAndWrapsOldestFirst) {
    PanelState state = PanelState::factoryDefault(8, GetParam().release);
    const int ringSize = GetParam().ringSize;
    std::vector<PanelEvent> many;
    for (int i = 0; i < ringSize + 5; ++i) many.push_back(event(i));
    state.setEvents(many);
    const auto stored = state.events();
    ASSERT_EQ(static_cast<int>(stored.size()), ringSize);
    EXPECT_EQ(stored.front(), event(5));
    EXPECT_EQ(stored.back(), event(ringSize + 4));

    state.appendEvent(event(7777));
    EXPECT_EQ(state.events().back(), event(7777));
    EXPECT_EQ(state.events().front(), event(6));
}

INSTANTIATE_TEST_SUITE_P(PanelState, EventRing,
                         ::testing::Values(RingCase{0x12, 50, false}, RingCase{0x13, 1000, true}));

TEST(PanelState, DevicesFittedByModel) {
    const PanelState big = PanelState::factoryDefault(8, 0x13);
    EXPECT_TRUE(big.expansions[1].fitted);
    EXPECT_TRUE(big.keypads[3].fitted);
    const PanelState small = PanelState::factoryDefault(4, 0x13);
    EXPECT_FALSE(small.expansions[0].fitted);
    EXPECT_FALSE(small.keypads[0].fitted);
    EXPECT_TRUE(small.modules[0].fitted);
}

}  // namespace
}  // namespace talvo::panelsim
