#include "console/ui/logic/ExtinguishingEditorLogic.h"

#include "common/helpers/TextHelpers.h"
#include "common/panel/Firmware.h"
#include "common/panel/PanelModel.h"

#include <algorithm>

namespace talvo::console {

namespace {

constexpr int kZonesPerByte = 8;

struct InputBit {
    bool optionsB;  // else Opzioni_A
    int bit;
};

// In InputBox order.
constexpr std::array<InputBit, kInputBoxCount> kInputBits{{
    {false, 4},
    {false, 1},
    {false, 5},
    {false, 2},
    {false, 6},
    {false, 3},
    {true, 1},
    {true, 2},
}};

std::uint8_t& ZoneByte(config::Tag_ModuloExt& m, int index) {
    switch (index) {
        case 0:
            return m.Zone_A;
        case 1:
            return m.Zone_B;
        case 2:
            return m.Zone_C;
        default:
            break;
    }
    return m.Zone_D;
}

std::uint8_t& OptionByte(config::Tag_ModuloExt& m, InputBit bit) {
    return bit.optionsB ? m.Opzioni_B : m.Opzioni_A;
}

}  // namespace

bool IsStyleBBox(InputBox box) {
    return box == InputBox::StileBEsti || box == InputBox::StileBInit ||
           box == InputBox::IngrStileB;
}

int RoundToStep(int value, int step) {
    if (step <= 1) return value;
    return (value + step / 2) / step * step;
}

ExtinguishingEditorLogic::ExtinguishingEditorLogic(config::Tag_GlobalBuffer& image,
                                                   const config::Tag_Cliente& cliente,
                                                   bool advancedMode)
    : image_(image), cliente_(cliente), advancedMode_(advancedMode) {}

bool ExtinguishingEditorLogic::secondModuleOffered() const {
    return cliente_.TipoCentrale == panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24);
}

int ExtinguishingEditorLogic::zoneBoxesShown() const {
    const auto model = panel::PanelTypeFromByte(cliente_.TipoCentrale);
    return model ? panel::ZoneCount(*model) : 0;
}

bool ExtinguishingEditorLogic::newerModule() const {
    return panel::FirmwareAtLeast(cliente_.Rel_firmware, panel::FirmwareLevel::Release1_1);
}

bool ExtinguishingEditorLogic::inputShown(InputBox box) const {
    if (IsStyleBBox(box)) return styleBShown();
    if (box == InputBox::IngrConferma) return !newerModule();
    if (box == InputBox::ManualPreExtinguishing) return newerModule();
    return true;
}

SpinRange ExtinguishingEditorLogic::valveRange() const {
    const config::ElettroOnLimits limits = config::ElettroOnLimitsFor(cliente_.Rel_firmware);
    return {limits.maximumSeconds, limits.stepSeconds};
}

SpinRange ExtinguishingEditorLogic::preExtinguishingRange() const {
    return {config::PreestinzMaximumSeconds(cliente_.Rel_firmware), newerModule() ? 1 : 5};
}

ModuleBoxes ExtinguishingEditorLogic::show(int moduleIndex) {
    current_ = moduleIndex;
    config::Tag_ModuloExt& m = module();
    ModuleBoxes boxes;
    for (int zone = 0; zone < kModuleZoneBoxes; ++zone)
        boxes.zones.at(static_cast<std::size_t>(zone)) =
            TestBit(ZoneByte(m, zone / kZonesPerByte), zone % kZonesPerByte);
    boxes.mode = config::ActivationModeOf(m);
    for (std::size_t i = 0; i < kInputBits.size(); ++i)
        boxes.inputs.at(i) = TestBit(OptionByte(m, kInputBits.at(i)), kInputBits.at(i).bit);
    boxes.noValveLimit = m.ElettroOn == 0;
    boxes.valveSeconds = m.ElettroOn;
    boxes.preExtinguishingSeconds = config::PreestinzSeconds(m.Preestinz, cliente_.Rel_firmware);
    boxes.manualPreExtinguishingSeconds = m.TPreestinzManuale;
    boxes.resetInhibitMinutes = m.TInibizioneReset;
    return boxes;
}

void ExtinguishingEditorLogic::store(const ModuleBoxes& boxes) {
    config::Tag_ModuloExt& m = module();
    for (int zone = 0; zone < kModuleZoneBoxes; ++zone)
        SetBit(ZoneByte(m, zone / kZonesPerByte), zone % kZonesPerByte,
               boxes.zones.at(static_cast<std::size_t>(zone)));
    config::SetActivationMode(m, boxes.mode);
    for (std::size_t i = 0; i < kInputBits.size(); ++i)
        SetBit(OptionByte(m, kInputBits.at(i)), kInputBits.at(i).bit, boxes.inputs.at(i));
    if (!styleBShown()) config::SetStyleBInputs(m);
    m.ElettroOn = boxes.noValveLimit ? 0 : std::max(0, boxes.valveSeconds);
    m.Preestinz = config::PreestinzRaw(boxes.preExtinguishingSeconds, cliente_.Rel_firmware);
    m.TPreestinzManuale =
        static_cast<std::uint8_t>(std::clamp(boxes.manualPreExtinguishingSeconds, 0, 255));
    m.TInibizioneReset = static_cast<std::uint8_t>(std::clamp(boxes.resetInhibitMinutes, 0, 255));
}

bool ExtinguishingEditorLogic::select(int moduleIndex, bool presenceColumn) {
    if (moduleIndex < 0 || moduleIndex >= config::kModuleEntries) return false;
    if (moduleIndex == 1 && !secondModuleOffered()) return false;
    current_ = moduleIndex;
    if (presenceColumn) module().Presente = module().Presente != 0 ? 0 : 1;
    return true;
}

bool ExtinguishingEditorLogic::present(int moduleIndex) const {
    return image_.ModuliExt.at(static_cast<std::size_t>(moduleIndex)).Presente != 0;
}

const QString& ExtinguishingEditorLogic::name(int moduleIndex) const {
    return image_.ModuliExt.at(static_cast<std::size_t>(moduleIndex)).Descrizione;
}

void ExtinguishingEditorLogic::storeName(int moduleIndex, const QString& name) {
    if (moduleIndex < 0 || moduleIndex >= config::kModuleEntries) return;
    image_.ModuliExt.at(static_cast<std::size_t>(moduleIndex)).Descrizione = name;
}

}  // namespace talvo::console
