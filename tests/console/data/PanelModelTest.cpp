#include "data/PanelModel.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

TEST(PanelModel, ThreeBytesAreModelsOfThisPanel) {
    struct Case {
        int byte;
        PanelTypeCode model;
        int zones;
        int modules;
        bool remoteDevices;
    };
    const Case cases[] = {
        {50, PanelTypeCode::Talvo2, 2, 1, false},
        {51, PanelTypeCode::Talvo4, 4, 1, false},
        {52, PanelTypeCode::Talvo8_24, 24, 2, true},
    };
    for (const Case& c : cases) {
        const auto model = PanelTypeFromByte(static_cast<std::uint8_t>(c.byte));
        ASSERT_EQ(model, c.model) << c.byte;
        EXPECT_EQ(PanelTypeByte(*model), c.byte);
        EXPECT_EQ(ZoneCount(*model), c.zones);
        EXPECT_EQ(ExtinguishingModuleCount(*model), c.modules);
        EXPECT_EQ(HasRemoteDevices(*model), c.remoteDevices);
    }
    for (const int other : {0, 49, 53, 56, 255}) {
        EXPECT_EQ(PanelTypeFromByte(static_cast<std::uint8_t>(other)), std::nullopt) << other;
    }
}

}  // namespace
}  // namespace talvo
