#include "common/link/LinkParams.h"
#include "common/transfer/sections/WireCodec.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

TEST(WireCodec, ZoneBlockPutsThresholdsThenTimes) {
    config::Tag_Zone zones{};
    for (int z = 0; z < config::kZoneEntries; ++z) {
        config::Tag_Zona& zone = zones[static_cast<std::size_t>(z)];
        zone.Salca = static_cast<std::uint8_t>(10 + z);
        zone.Scaco = static_cast<std::uint8_t>(40 + z);
        zone.Srial = static_cast<std::uint8_t>(70 + z);
        zone.Sapri = static_cast<std::uint8_t>(100 + z);
        zone.TPreallarme = static_cast<std::uint8_t>(130 + z);
        zone.TRicognizione = static_cast<std::uint8_t>(160 + z);
    }
    const transfer::ZoneBlock block = transfer::PackZoneBlock(zones, 8);
    // Zone 11 is z = 3 of the first expansion board.
    EXPECT_EQ(block[12], 21);
    EXPECT_EQ(block[13], 51);
    EXPECT_EQ(block[14], 81);
    EXPECT_EQ(block[15], 111);
    EXPECT_EQ(block[35], 141);
    EXPECT_EQ(block[43], 171);

    config::Tag_Zone copy{};
    transfer::UnpackZoneBlock(block, copy, 8);
    EXPECT_EQ(copy[11].Sapri, zones[11].Sapri);
    EXPECT_EQ(copy[15].TRicognizione, zones[15].TRicognizione);
    EXPECT_EQ(copy[7].Salca, 0) << "zones outside the board stay as they were";
}

struct PlaneCase {
    int plane;
    int optBit;
};

class OptionPlaneTest : public ::testing::TestWithParam<PlaneCase> {};

TEST_P(OptionPlaneTest, EachPlaneCarriesItsOptBit) {
    const auto [plane, optBit] = GetParam();
    config::Tag_Zone zones{};
    zones[2].Opt = static_cast<std::uint8_t>(1u << optBit);  // zone z = 2
    const transfer::OptionPlanes planes = transfer::PackOptionPlanes(zones, 0);
    for (int p = 0; p < 8; ++p)
        EXPECT_EQ(planes[static_cast<std::size_t>(p)], p == plane ? 0x04 : 0x00) << "plane " << p;

    config::Tag_Zone back{};
    transfer::UnpackOptionPlanes(planes, back, 0, QStringLiteral("1.3"));
    EXPECT_EQ(back[2].Opt, zones[2].Opt);
}

INSTANTIATE_TEST_SUITE_P(Planes, OptionPlaneTest,
                         ::testing::Values(PlaneCase{0, 6}, PlaneCase{1, 2}, PlaneCase{2, 1},
                                           PlaneCase{3, 0}, PlaneCase{4, 5}, PlaneCase{5, 3},
                                           PlaneCase{6, 4}, PlaneCase{7, 7}));

TEST(WireCodec, BitFiveArrivesClearedBelowRelease1_1) {
    const transfer::OptionPlanes allSet{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    for (const auto& [release, expected] : {std::pair{"1.0", 0xDF}, std::pair{"0.9", 0xDF},
                                            std::pair{"1.1", 0xFF}, std::pair{"1.10", 0xFF}}) {
        config::Tag_Zone zones{};
        transfer::UnpackOptionPlanes(allSet, zones, 0, QString::fromLatin1(release));
        for (int z = 0; z < 8; ++z)
            EXPECT_EQ(zones[static_cast<std::size_t>(z)].Opt, expected) << release;
    }
}

TEST(WireCodec, ExpansionImageIsZoneBlockThenPlanesOfItsZones) {
    config::Tag_Zone zones{};
    zones[16].Salca = 77;  // first zone of board 1
    zones[23].Opt = 0x40;  // last zone, plane 0
    const transfer::ExpansionImage image = transfer::PackExpansionImage(zones, 1);
    EXPECT_EQ(image[0], 77);
    EXPECT_EQ(image[48], 0x80);
    config::Tag_Zone back{};
    transfer::UnpackExpansionImage(image, back, 1, QStringLiteral("1.3"));
    EXPECT_EQ(back[16].Salca, 77);
    EXPECT_EQ(back[23].Opt, 0x40);
    EXPECT_EQ(transfer::wire::ExpansionBlockCommand(1, 6), 0xB3B0);
}

TEST(WireCodec, ModuleLengthsFollowReleaseAndModel) {
    struct Case {
        const char* release;
        std::uint8_t type;
        int send;
        int read;
    };
    for (const Case& c :
         {Case{"1.0", panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24), 8, 8},
          Case{"1.1", panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24), 10, 10},
          Case{"1.2", panel::PanelTypeByte(panel::PanelTypeCode::Talvo4), 10, 8},
          Case{"1.3", panel::PanelTypeByte(panel::PanelTypeCode::Talvo2), 10, 10},
          Case{"0.9", panel::PanelTypeByte(panel::PanelTypeCode::Talvo4), 8, 8}}) {
        EXPECT_EQ(transfer::ModuleSendLength(QString::fromLatin1(c.release)), c.send) << c.release;
        EXPECT_EQ(transfer::ModuleReadLength(QString::fromLatin1(c.release), c.type), c.read)
            << c.release;
    }
}

TEST(WireCodec, ValveTimeIsItselfBelow1_1AndFifthsFrom1_1) {
    config::Tag_ModuloExt module;
    module.ElettroOn = 250;
    module.Preestinz = 9;
    module.Opzioni_B = 3;
    module.TInibizioneReset = 12;
    module.TPreestinzManuale = 30;
    const auto old = transfer::PackModule(module, QStringLiteral("1.0"));
    EXPECT_EQ(old[0], 250);
    EXPECT_EQ(old[1], 9);
    EXPECT_EQ(old[7], 3);
    const auto newer = transfer::PackModule(module, QStringLiteral("1.1"));
    EXPECT_EQ(newer[0], 50);
    EXPECT_EQ(newer[8], 12);
    EXPECT_EQ(newer[9], 30);

    config::Tag_ModuloExt back;
    transfer::UnpackModule(newer, back, QStringLiteral("1.1"));
    EXPECT_EQ(back.ElettroOn, 250);
    EXPECT_EQ(back.TInibizioneReset, 12);
    EXPECT_EQ(back.TPreestinzManuale, 30);
    config::Tag_ModuloExt backOld;
    transfer::UnpackModule(old, backOld, QStringLiteral("1.0"));
    EXPECT_EQ(backOld.ElettroOn, 250);
}

TEST(WireCodec, EightModuleBytesLeaveTheNewerFieldsAlone) {
    config::Tag_ModuloExt module;
    module.TInibizioneReset = 4;
    module.TPreestinzManuale = 6;
    const std::array<std::uint8_t, 8> data{20, 1, 2, 3, 4, 5, 6, 7};
    transfer::UnpackModule(data, module, QStringLiteral("1.2"));
    EXPECT_EQ(module.ElettroOn, 100);
    EXPECT_EQ(module.Opzioni_B, 7);
    EXPECT_EQ(module.TInibizioneReset, 4);
    EXPECT_EQ(module.TPreestinzManuale, 6);
}

TEST(WireCodec, PresenceChangesOnlyItsOwnBits) {
    const std::array<std::uint8_t, 2> secondOnly{0, 1};
    EXPECT_EQ(transfer::WithPresence(0b1111'0111, 2, secondOnly), 0b1111'1011);
    EXPECT_EQ(transfer::WithPresence(0b0000'0000, 2, secondOnly), 0b0000'1000);
    const std::array<std::uint8_t, 4> stations{1, 0, 1, 0};
    EXPECT_EQ(transfer::WithPresence(0b1111'1111, 4, stations), 0b0101'1111);
}

}  // namespace
}  // namespace talvo
