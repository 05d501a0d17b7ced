#include "common/panel/ZoneLevels.h"

#include <gtest/gtest.h>

#include <array>

namespace talvo {
namespace {

TEST(ZoneLevels, EveryByteIsALevelBut255) {
    struct Case {
        std::uint8_t byte;
        std::optional<std::uint8_t> reading;
    };
    const Case cases[] = {{0, 0}, {30, 30}, {0x80, 0x80}, {254, 254}, {255, std::nullopt}};
    for (const Case& c : cases) {
        const std::array<std::uint8_t, 1> readings{c.byte};
        const auto levels = panel::DecodeZoneLevels(readings, 5);
        ASSERT_EQ(levels.size(), 1u);
        EXPECT_EQ(levels[0].zone, 5);
        EXPECT_EQ(levels[0].reading, c.reading) << int(c.byte);
        EXPECT_EQ(levels[0].byte(), c.byte) << "the byte as the panel sent it";
    }
}

TEST(ZoneLevels, ABoardsReadingsNumberItsZones) {
    const std::array<std::uint8_t, panel::kZonesPerBoard> readings{10, 11, 255, 13, 14, 15, 16, 17};
    const auto levels = panel::DecodeZoneLevels(readings, 16);
    ASSERT_EQ(levels.size(), readings.size());
    for (int i = 0; i < panel::kZonesPerBoard; ++i) {
        EXPECT_EQ(levels[static_cast<std::size_t>(i)].zone, 16 + i);
        EXPECT_EQ(levels[static_cast<std::size_t>(i)].byte(),
                  readings[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(levels[2].reading, std::nullopt);
}

TEST(ZoneLevels, PanelBoardReplyIsEightLevelsAndTheSupply) {
    // 255 as ninth byte is a supply value, not a missing reading.
    const std::array<std::uint8_t, panel::kPanelBoardReadingBytes> reply{200, 150, 100, 255, 0,
                                                                         1,   2,   3,   255};
    const panel::PanelBoardReading reading = panel::DecodePanelBoardReading(reply);
    EXPECT_EQ(reading.supply, 255);
    ASSERT_EQ(reading.levels.size(), 8u);
    EXPECT_EQ(reading.levels[0], (panel::ZoneLevel{0, 200}));
    EXPECT_EQ(reading.levels[3], (panel::ZoneLevel{3, std::nullopt}));
    EXPECT_EQ(reading.levels[7], (panel::ZoneLevel{7, 3}));
}

}  // namespace
}  // namespace talvo
