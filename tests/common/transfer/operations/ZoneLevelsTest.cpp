#include "tests/common/transfer/sections/SectionFixture.h"

#include "common/transfer/operations/PanelOperations.h"

#include <gtest/gtest.h>

namespace talvo::test {
namespace {

struct LevelCase {
    int zone;
    int firstEntry;  // of the 8 LettureZone entries filled
    int boardCommands;
};

class ZoneLevels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(ZoneLevels, FillTheEightReadingsOfTheZonesBoard) {
    const LevelCase c = GetParam();
    SectionFixture f;
    for (int i = 0; i < 9; ++i)
        f.panel().readings[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(10 + i);
    for (int b = 0; b < 2; ++b)
        for (int i = 0; i < 8; ++i)
            f.panel().expansions[static_cast<std::size_t>(b)].readings[static_cast<std::size_t>(
                i)] = static_cast<std::uint8_t>(100 * (b + 1) + i);
    f.image.LettureZone.fill(config::kNoZoneReading);
    std::uint8_t extra = 0;
    ASSERT_TRUE(transfer::ReadZoneLevels(f.link.port, c.zone, extra, f.image, f.link.params));
    EXPECT_EQ(extra, 18);
    for (int z = 0; z < config::kPanelZones; ++z) {
        const bool filled = z >= c.firstEntry && z < c.firstEntry + 8;
        const int expected = !filled             ? config::kNoZoneReading
                             : c.firstEntry == 0 ? 10 + z
                                                 : 100 * (c.firstEntry / 8) + (z - c.firstEntry);
        EXPECT_EQ(f.image.LettureZone[static_cast<std::size_t>(z)], expected) << "entry " << z;
    }
    int commands = 0;
    for (const auto& e : f.exchanges()) commands += (e.address & 0xF0FF) == 0xB014 ? 1 : 0;
    EXPECT_EQ(commands, c.boardCommands);
    EXPECT_EQ(f.view.lastMaximum(), 7);
    EXPECT_FALSE(f.progress.stopEnabled());
}

INSTANTIATE_TEST_SUITE_P(Boards, ZoneLevels,
                         ::testing::Values(LevelCase{3, 0, 0}, LevelCase{8, 8, 1},
                                           LevelCase{15, 8, 1}, LevelCase{23, 16, 1}));

TEST(ZoneLevelsSilent, ASilentBoardGivesNoReadings) {
    SectionFixture f(8, 0x13, QStringLiteral("silent:exp2"));
    f.image.LettureZone.fill(config::kNoZoneReading);
    std::uint8_t extra = 0;
    EXPECT_FALSE(transfer::ReadZoneLevels(f.link.port, 20, extra, f.image, f.link.params));
    EXPECT_EQ(f.dialogs.lastText(), QStringLiteral("T10215 ") + f.image.Espansioni[1].Descrizione);
    EXPECT_EQ(f.image.LettureZone[20], config::kNoZoneReading);
}

}  // namespace
}  // namespace talvo::test
