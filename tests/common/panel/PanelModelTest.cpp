#include "common/panel/PanelModel.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

TEST(PanelModel, ThreeBytesAreModelsOfThisPanel) {
    struct Case {
        int byte;
        int modelByte;  // of the panel's identity
        panel::PanelTypeCode model;
        int zones;
        int modules;
        bool remoteDevices;
    };
    const Case cases[] = {
        {50, 2, panel::PanelTypeCode::Talvo2, 2, 1, false},
        {51, 4, panel::PanelTypeCode::Talvo4, 4, 1, false},
        {52, 8, panel::PanelTypeCode::Talvo8_24, 24, 2, true},
    };
    for (const Case& c : cases) {
        const auto model = panel::PanelTypeFromByte(static_cast<std::uint8_t>(c.byte));
        ASSERT_EQ(model, c.model) << c.byte;
        EXPECT_EQ(panel::PanelTypeByte(*model), c.byte);
        EXPECT_EQ(panel::PanelTypeOfModel(static_cast<std::uint8_t>(c.modelByte)), c.model);
        EXPECT_EQ(panel::ModelByte(*model), c.modelByte);
        EXPECT_EQ(panel::ZoneCount(*model), c.zones);
        EXPECT_EQ(panel::ExtinguishingModuleCount(*model), c.modules);
        EXPECT_EQ(panel::HasRemoteDevices(*model), c.remoteDevices);
    }
    for (const int other : {0, 49, 53, 56, 255}) {
        EXPECT_EQ(panel::PanelTypeFromByte(static_cast<std::uint8_t>(other)), std::nullopt)
            << other;
    }
}

TEST(PanelModel, OtherIdentityModelBytesNameNoModel) {
    for (const int other : {0, 1, 3, 5, 16, 50, 255})
        EXPECT_EQ(panel::PanelTypeOfModel(static_cast<std::uint8_t>(other)), std::nullopt) << other;
}

}  // namespace
}  // namespace talvo
