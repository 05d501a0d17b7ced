#pragma once

#include <cstdint>
#include <optional>

namespace talvo::panel {

// The panel model as the customer header stores it in `TipoCentrale`: the
// ASCII digits '2', '3', '4' (bytes 50, 51, 52). Other bytes belong to the
// sibling product lines that share the customer table.
enum class PanelTypeCode : std::uint8_t {
    Talvo2 = '2',
    Talvo4 = '3',
    Talvo8_24 = '4',
};

// The model of a `TipoCentrale` byte, or nullopt for a byte of another line.
[[nodiscard]] std::optional<PanelTypeCode> PanelTypeFromByte(std::uint8_t tipoCentrale);
[[nodiscard]] constexpr std::uint8_t PanelTypeByte(PanelTypeCode model) {
    return static_cast<std::uint8_t>(model);
}

// The model as the panel names it in the second byte of its identity: 2, 4
// or 8; nullopt for any other byte.
[[nodiscard]] std::optional<PanelTypeCode> PanelTypeOfModel(std::uint8_t modelByte);
[[nodiscard]] std::uint8_t ModelByte(PanelTypeCode model);

// What each model offers; the image always holds the full arrays.
[[nodiscard]] int ZoneCount(PanelTypeCode model);                 // 2, 4, 24
[[nodiscard]] int ExtinguishingModuleCount(PanelTypeCode model);  // 1, 1, 2
// Expansions, power stations, LCD keypads and synoptic panels: 8/24 only.
[[nodiscard]] bool HasRemoteDevices(PanelTypeCode model);

}  // namespace talvo::panel
