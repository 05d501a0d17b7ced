#include "monitor/ui/logic/MimicLogic.h"

#include <gtest/gtest.h>

namespace talvo::test {
namespace {

using monitor::PanelStatus;
using monitor::TreeColour;

TEST(MimicLogic, TreeColourByStatus) {
    struct Case {
        std::uint8_t conditions, faults;
        TreeColour colour;
    };
    const Case cases[] = {
        {0x00, 0x00, TreeColour::Green},  {0x08, 0x04, TreeColour::Red},
        {0x18, 0x00, TreeColour::Red},    {0x10, 0x04, TreeColour::Orange},
        {0x00, 0x04, TreeColour::Yellow}, {0x00, 0x20, TreeColour::Green},
    };
    for (const Case& c : cases) {
        PanelStatus status{};
        status[20] = c.conditions;
        status[22] = c.faults;
        EXPECT_EQ(monitor::TreeColourOf(status), c.colour)
            << int(c.conditions) << " " << int(c.faults);
    }
}

TEST(MimicLogic, PanelClockHighByteFirst) {
    PanelStatus status{};
    // 366 days after 1 January 2000 (a leap year), 13:05.
    status[39] = 0x01;
    status[40] = 0x6E;
    status[41] = 0x03;
    status[42] = 0x11;
    EXPECT_EQ(monitor::PanelClockText(status), QStringLiteral("13:05 01/01/2001"));
    status[41] = 0x05;  // 1440: no time of day
    status[42] = 0xA0;
    EXPECT_FALSE(monitor::PanelClockText(status).has_value());
    status[42] = 0x9F;  // 1439
    EXPECT_EQ(monitor::PanelClockText(status), QStringLiteral("23:59 01/01/2001"));
}

TEST(MimicLogic, LinkText) {
    using monitor::PortState;
    EXPECT_EQ(monitor::LinkTextOf(true, PortState::AwaitStatus), 119);
    EXPECT_EQ(monitor::LinkTextOf(true, PortState::AwaitTriggerEcho), 119);
    EXPECT_EQ(monitor::LinkTextOf(true, PortState::FgRequest), 201);
    EXPECT_EQ(monitor::LinkTextOf(true, PortState::BgAwaitRecord), 201);
    EXPECT_EQ(monitor::LinkTextOf(false, PortState::Idle), 120);
}

TEST(MimicLogic, AZoneKeyDisablesOnlyAZoneThatIsNotDisabledAndNotInTest) {
    PanelStatus status{};
    status[14] = 0x01;  // zone 9 disabled
    EXPECT_TRUE(monitor::ZoneKeyDisables(status, 1, false));
    EXPECT_FALSE(monitor::ZoneKeyDisables(status, 9, false));  // the key enables it again
    EXPECT_TRUE(monitor::ZoneKeyDisables(status, 10, false));
    EXPECT_FALSE(monitor::ZoneKeyDisables(status, 1, true));  // the test toggle tests it
    EXPECT_FALSE(monitor::ZoneKeyDisables(status, 25, false));
}

TEST(MimicLogic, ElidedLinesFitTheirWidthAndKeepLinesThatFit) {
    // One unit a character.
    const auto measure = [](const QString& s) { return static_cast<int>(s.size()); };
    EXPECT_EQ(monitor::ElideLines(QStringLiteral("No link"), 10, measure),
              QStringLiteral("No link"));
    EXPECT_EQ(monitor::ElideLines(QStringLiteral("No link\nCOM3: the adapter was unplugged"), 10,
                                  measure),
              QStringLiteral("No link\nCOM3: the\u2026"));  // ten units with the ellipsis
    EXPECT_EQ(monitor::ElideLines(QStringLiteral("abc"), 0, measure), QStringLiteral("\u2026"));
}

TEST(MimicLogic, CaptionsKeepTheirDesignedTextWithoutALanguage) {
    EXPECT_EQ(monitor::DesignTimeCaption(105), QStringLiteral("Mains"));
    EXPECT_EQ(monitor::DesignTimeCaption(207), QStringLiteral("Spare"));
    EXPECT_TRUE(monitor::DesignTimeCaption(6999).isEmpty());
}

TEST(MimicLogic, ZoneKeysSetOneBit) {
    struct Case {
        int zone;
        bool test;
        std::size_t byte;
        std::uint8_t bit;
    };
    const Case cases[] = {{1, false, 0, 0x01},
                          {8, false, 0, 0x80},
                          {9, true, 4, 0x01},
                          {24, false, 2, 0x80},
                          {17, true, 5, 0x01}};
    for (const Case& c : cases) {
        monitor::KeyBytes expected{};
        expected[c.byte] = c.bit;
        EXPECT_EQ(monitor::ZoneKey(c.zone, c.test), expected) << c.zone;
    }
    EXPECT_EQ(monitor::ZoneKey(0, false), monitor::KeyBytes{});
    EXPECT_EQ(monitor::ZoneKey(25, true), monitor::KeyBytes{});
}

TEST(MimicLogic, PanelKeysAreBitsOfByteSix) {
    EXPECT_EQ(monitor::PanelKeyBytes(monitor::PanelKey::Silence)[6], 0x01);
    EXPECT_EQ(monitor::PanelKeyBytes(monitor::PanelKey::Acknowledge)[6], 0x02);
    EXPECT_EQ(monitor::PanelKeyBytes(monitor::PanelKey::Reset)[6], 0x08);
    EXPECT_EQ(monitor::PanelKeyBytes(monitor::PanelKey::NightMode)[6], 0x10);
    EXPECT_EQ(monitor::PanelKeyBytes(monitor::PanelKey::WarningDeviceDisable)[6], 0x20);
    EXPECT_EQ(monitor::PanelKeyBytes(monitor::PanelKey::NacDisable)[6], 0x40);
}

}  // namespace
}  // namespace talvo::test
