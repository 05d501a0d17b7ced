#include "common/panel/PanelModel.h"

namespace talvo::panel {

std::optional<PanelTypeCode> PanelTypeFromByte(std::uint8_t tipoCentrale) {
    switch (tipoCentrale) {
        case PanelTypeByte(PanelTypeCode::Talvo2):
            return PanelTypeCode::Talvo2;
        case PanelTypeByte(PanelTypeCode::Talvo4):
            return PanelTypeCode::Talvo4;
        case PanelTypeByte(PanelTypeCode::Talvo8_24):
            return PanelTypeCode::Talvo8_24;
        default:
            return std::nullopt;
    }
}

std::optional<PanelTypeCode> PanelTypeOfModel(std::uint8_t modelByte) {
    for (const PanelTypeCode model :
         {PanelTypeCode::Talvo2, PanelTypeCode::Talvo4, PanelTypeCode::Talvo8_24})
        if (ModelByte(model) == modelByte) return model;
    return std::nullopt;
}

std::uint8_t ModelByte(PanelTypeCode model) {
    switch (model) {
        case PanelTypeCode::Talvo2:
            return 2;
        case PanelTypeCode::Talvo4:
            return 4;
        case PanelTypeCode::Talvo8_24:
            return 8;
    }
    return 0;
}

int ZoneCount(PanelTypeCode model) {
    switch (model) {
        case PanelTypeCode::Talvo2:
            return 2;
        case PanelTypeCode::Talvo4:
            return 4;
        case PanelTypeCode::Talvo8_24:
            return 24;
    }
    return 0;
}

int ExtinguishingModuleCount(PanelTypeCode model) {
    return model == PanelTypeCode::Talvo8_24 ? 2 : 1;
}

bool HasRemoteDevices(PanelTypeCode model) { return model == PanelTypeCode::Talvo8_24; }

}  // namespace talvo::panel
