#include "monitor/ui/logic/MapLogic.h"

#include <gtest/gtest.h>

namespace talvo::test {
namespace {

using monitor::MarkerColour;
using monitor::MarkerLook;

constexpr MarkerLook kWhite{MarkerColour::White, MarkerColour::Black};
constexpr MarkerLook kRed{MarkerColour::Red, MarkerColour::Red};
constexpr MarkerLook kOrange{MarkerColour::Orange, MarkerColour::Orange};
constexpr MarkerLook kYellow{MarkerColour::Yellow, MarkerColour::Yellow};
constexpr MarkerLook kBlack{MarkerColour::Black, MarkerColour::Black};

monitor::PanelStatus Status(std::initializer_list<std::pair<int, int>> bytes) {
    monitor::PanelStatus status{};
    for (const auto& [byte, value] : bytes)
        status[static_cast<std::size_t>(byte)] = static_cast<std::uint8_t>(value);
    return status;
}

TEST(MapLogic, MarkerColours) {
    const struct {
        const char* what;
        monitor::PanelStatus status;
        int zone;
        int phase;
        MarkerLook look;
    } cases[] = {
        {"quiet", Status({}), 1, 0, kWhite},
        {"zone 10 in alarm", Status({{20, 0x08}, {24, 0x02}}), 10, 0, kRed},
        {"neighbour of an alarm", Status({{20, 0x08}, {24, 0x02}}), 11, 0, kWhite},
        {"zone bits without alarm condition", Status({{24, 0x02}}), 10, 0, kWhite},
        {"pre-alarm over alarm", Status({{20, 0x18}, {23, 0x01}}), 1, 0, kOrange},
        {"fault group 1", Status({{6, 0x80}}), 24, 0, kYellow},
        {"fault group 3", Status({{12, 0x80}}), 24, 0, kYellow},
        {"fault in two groups", Status({{4, 0x04}, {7, 0x04}}), 3, 0, kYellow},
        {"next to a fault in two groups", Status({{4, 0x04}, {7, 0x04}}), 4, 0, kWhite},
        {"alarm over fault", Status({{20, 0x08}, {23, 0x01}, {4, 0x01}}), 1, 0, kRed},
        {"remembered fault, phase 1", Status({{27, 0x01}}), 9, 1, kYellow},
        {"remembered fault, phase 2", Status({{27, 0x01}}), 9, 2, kBlack},
        {"remembered fault, phase 5", Status({{27, 0x01}}), 9, 5, kYellow},
        {"remembered fault, phase 7", Status({{27, 0x01}}), 9, 7, kBlack},
    };
    for (const auto& c : cases)
        EXPECT_EQ(monitor::ZoneMarkerLook(c.status, c.zone, c.phase), c.look) << c.what;
}

monitor::PanelMaps FourPictures() {
    monitor::PanelMaps maps;
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(monitor::AddMapPicture(maps, QStringLiteral("/plans/floor%1.png").arg(j)),
                  monitor::AddPicture::Added);
    monitor::PlaceMarker(maps, 1, 100, 200, 0);
    monitor::PlaceMarker(maps, 2, 110, 210, 1);
    monitor::PlaceMarker(maps, 3, 120, 220, 2);
    monitor::PlaceMarker(maps, 4, 130, 230, 3);
    return maps;
}

TEST(MapLogic, RemovingTheSecondOfFourPictures) {
    monitor::PanelMaps maps = FourPictures();
    ASSERT_TRUE(monitor::RemoveMapPicture(maps, 1));
    EXPECT_EQ(monitor::PictureCount(maps), 3);
    EXPECT_EQ(maps.Pictures[1], QStringLiteral("/plans/floor2.png"));
    EXPECT_EQ(maps.Pictures[2], QStringLiteral("/plans/floor3.png"));
    EXPECT_TRUE(maps.Pictures[3].isEmpty());
    EXPECT_EQ(maps.Zones[0], (monitor::MapPlacement{100, 200, 0}));
    EXPECT_EQ(maps.Zones[1], monitor::SidePanelPlacement(2));
    EXPECT_EQ(maps.Zones[1].Picture, monitor::kNotPlaced);
    EXPECT_EQ(maps.Zones[2], (monitor::MapPlacement{120, 220, 1}));
    EXPECT_EQ(maps.Zones[3], (monitor::MapPlacement{130, 230, 2}));
    EXPECT_FALSE(monitor::RemoveMapPicture(maps, 3));
}

TEST(MapLogic, AddingRefusesANinthPictureAndAPathThatWouldBeCut) {
    monitor::PanelMaps maps = FourPictures();
    int slot = -1;
    const QString longPath = QStringLiteral("/plans/") + QString(250, QLatin1Char('a'));
    EXPECT_EQ(monitor::AddMapPicture(maps, longPath, &slot), monitor::AddPicture::PathTooLong);
    // The file holds one byte a letter: 255 accented letters fit, 256 not,
    // and a letter Windows-1252 lacks never.
    EXPECT_EQ(monitor::CheckPicturePath(QString(255, QChar(0x00E8))), monitor::PicturePath::Fits);
    EXPECT_EQ(monitor::AddMapPicture(maps, QString(256, QChar(0x00E8))),
              monitor::AddPicture::PathTooLong);
    EXPECT_EQ(monitor::AddMapPicture(maps, QStringLiteral("/piany/\u0142\u00f3d\u017a.png")),
              monitor::AddPicture::NotAnsi);
    EXPECT_EQ(monitor::AddMapPicture(maps, QString(255, QLatin1Char('b')), &slot),
              monitor::AddPicture::Added);
    EXPECT_EQ(slot, 4);
    for (int j = 5; j < 8; ++j)
        EXPECT_EQ(monitor::AddMapPicture(maps, QStringLiteral("/p%1.png").arg(j)),
                  monitor::AddPicture::Added);
    const monitor::PanelMaps full = maps;
    EXPECT_EQ(monitor::AddMapPicture(maps, QStringLiteral("/ninth.png")),
              monitor::AddPicture::Full);
    EXPECT_EQ(maps, full);
}

TEST(MapLogic, MarkersGoOnlyOntoExistingPictures) {
    monitor::PanelMaps maps = FourPictures();
    monitor::PlaceMarker(maps, 5, 1, 2, 4);  // no fifth picture
    EXPECT_EQ(maps.Zones[4].Picture, monitor::kNotPlaced);
    monitor::ReturnMarker(maps, 1);
    EXPECT_EQ(maps.Zones[0], (monitor::MapPlacement{8, 64, monitor::kNotPlaced}));
}

struct DropCase {
    const char* name;
    int dropX, dropY;           // where the marker was let go, on the picture
    int storedLeft, storedTop;  // what MapInfo.Dat keeps
    int shownLeft, shownTop;    // where the marker shows again, on the picture
};

class MarkerDrop : public testing::TestWithParam<DropCase> {};

TEST_P(MarkerDrop, StoresTopBelowAndLeftHalfAMarkerBeforeTheDropPoint) {
    const DropCase& c = GetParam();
    const monitor::MapPlacement stored = monitor::DroppedPlacement(c.dropX, c.dropY, 2);
    EXPECT_EQ(stored, (monitor::MapPlacement{c.storedLeft, c.storedTop, 2}));
    EXPECT_EQ(monitor::ShownPlaceOf(stored), (monitor::ShownPlace{c.shownLeft, c.shownTop}));
    // The other way: a placement read from a file written elsewhere shows
    // at the same place.
    EXPECT_EQ(monitor::ShownPlaceOf({c.storedLeft, c.storedTop, 0}),
              (monitor::ShownPlace{c.shownLeft, c.shownTop}));
}

INSTANTIATE_TEST_SUITE_P(Cases, MarkerDrop,
                         testing::Values(DropCase{"TopLeftCorner", 0, 0, -8, 17, -8, -7},
                                         DropCase{"InTheMiddle", 120, 80, 112, 97, 112, 73},
                                         DropCase{"AtTheTabStripHeight", 500, 24, 492, 41, 492, 17},
                                         DropCase{"FarRight", 1600, 900, 1592, 917, 1592, 893}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace talvo::test
