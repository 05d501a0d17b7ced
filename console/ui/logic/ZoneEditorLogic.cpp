#include "console/ui/logic/ZoneEditorLogic.h"

#include "common/config/RecordFields.h"
#include "common/config/Thresholds.h"
#include "common/config/TimeUnits.h"
#include "common/helpers/TextHelpers.h"
#include "common/i18n/ConsoleText.h"
#include "common/panel/Firmware.h"
#include "common/panel/PanelModel.h"

#include <algorithm>

namespace talvo::console {

namespace {

constexpr int kGasBit = static_cast<int>(config::ZoneOption::GasOrPassThrough);
constexpr int kDoubleOutputBit = static_cast<int>(config::ZoneOption::DoubleOutputGas);

constexpr std::array<int, kThresholdBoxCount> kStandardLabels{
    i18n::kOpenStandbyText, i18n::kStandbyAlarmText, i18n::kAlarmCallPointText,
    i18n::kAlarmShortText};
constexpr std::array<int, kThresholdBoxCount> kGasLabels{
    i18n::kGasOpenStandbyText, i18n::kGasStandbyAlarmText, i18n::kGasAlarmFaultText,
    i18n::kGasFaultShortText};

bool BitSet(std::uint8_t value, int bit) { return ((value >> bit) & 1U) != 0; }

void SetBit(std::uint8_t& value, int bit, bool on) {
    const auto mask = static_cast<std::uint8_t>(1U << bit);
    value = on ? static_cast<std::uint8_t>(value | mask) : static_cast<std::uint8_t>(value & ~mask);
}

std::uint8_t& ThresholdField(config::Tag_Zona& zone, ThresholdBox box) {
    switch (box) {
        case ThresholdBox::ApertoRiposo:
            return zone.Sapri;
        case ThresholdBox::RiposoAllarme:
            return zone.Srial;
        case ThresholdBox::CallPoint:
            return zone.Scaco;
        case ThresholdBox::AllarmeCorto:
            break;
    }
    return zone.Salca;
}

void Clear(ZoneBoxes& boxes, std::initializer_list<ZoneBox> list) {
    for (ZoneBox box : list) boxes.setChecked(box, false);
}

// The time boxes offer what the zone record's byte carries in units of 5 s
// and nothing more, so that a stored time always reaches the panel as shown.
constexpr bool TimeBoxesFitTheField(std::string_view field) {
    const std::optional<config::FieldRange> range =
        config::IntegerFieldRange<config::Tag_Zona>(field);
    return range && range->holds(0) && range->holds(config::kZoneTimeMaxUnits) &&
           kZoneTimeSpinMaximum <= config::kZoneTimeMaxUnits * 5 && kZoneTimeSpinStep % 5 == 0;
}
static_assert(TimeBoxesFitTheField("TPreallarme") && TimeBoxesFitTheField("TRicognizione"));

}  // namespace

int ZoneTimeSpinMaximum(int shownSeconds) { return std::max(kZoneTimeSpinMaximum, shownSeconds); }

int BitOfBox(ZoneBox box) { return box == ZoneBox::Uscite ? kGasBit : static_cast<int>(box); }

ZoneEditorLogic::ZoneEditorLogic(config::Tag_GlobalBuffer& image,
                                 const config::Tag_Cliente& cliente, bool advancedMode)
    : image_(image), cliente_(cliente), advancedMode_(advancedMode) {}

int ZoneEditorLogic::zoneRows() const {
    const std::optional<panel::PanelTypeCode> model =
        panel::PanelTypeFromByte(cliente_.TipoCentrale);
    return model ? panel::ZoneCount(*model) : 0;
}

bool ZoneEditorLogic::mixedCallPointsShown() const {
    return !panel::FirmwareTextAtLeast1_2(cliente_.Rel_firmware);
}

bool ZoneEditorLogic::doubleOutputShown() const {
    return panel::FirmwareAtLeast(cliente_.Rel_firmware, panel::FirmwareLevel::Release1_1);
}

QString ZoneEditorLogic::boardText(int zone, const std::function<QString(int)>& text) const {
    const int board = zone / config::kZonesPerBoard;
    if (board == 0 ||
        cliente_.TipoCentrale != panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24))
        return text(i18n::kPanelBoardText);
    const config::Tag_Espansione& expansion =
        image_.Espansioni.at(static_cast<std::size_t>(board - 1));
    return expansion.Presente != 0 ? expansion.Descrizione : text(i18n::kMissingExpansionText);
}

const QString& ZoneEditorLogic::zoneName(int zone) const {
    return image_.Zone.at(static_cast<std::size_t>(zone)).Descrizione;
}

bool ZoneEditorLogic::mixedCallPoints(int zone) const {
    return TestBit(image_.Zone.at(static_cast<std::size_t>(zone)).Opt,
                   static_cast<int>(config::ZoneOption::MixedCallPoints));
}

bool ZoneEditorLogic::gasOffered(int zone) const {
    return advancedMode_ || zone % config::kZonesPerBoard == 0;
}

void ZoneEditorLogic::applyEnabled(ZoneBoxes& boxes) const {
    const bool doubleOutput = boxes.isChecked(ZoneBox::ZoneStileb);
    const bool gas = boxes.isChecked(ZoneBox::GasDetect) && !doubleOutput;
    boxes.enabled.fill(true);
    auto disable = [&boxes](std::initializer_list<ZoneBox> list) {
        for (ZoneBox box : list) boxes.enabled.at(static_cast<std::size_t>(box)) = false;
    };
    // Gas zones and double-output zones have no alarm verification, no
    // detection option and no mixed call points.
    if (gas)
        disable({ZoneBox::CallPointMisti, ZoneBox::Rilevazone, ZoneBox::ZoneStileb,
                 ZoneBox::VerificaAllarmi});
    if (doubleOutput)
        disable({ZoneBox::GasDetect, ZoneBox::CallPointMisti, ZoneBox::Rilevazone,
                 ZoneBox::VerificaAllarmi});
    else
        disable({ZoneBox::Uscite});
    if (!gas && !doubleOutput && !gasOffered(current_)) disable({ZoneBox::GasDetect});
    // A box whose bit is set stays reachable, so that the user can clear it.
    for (std::size_t i = 0; i < boxes.checked.size(); ++i)
        if (boxes.checked.at(i)) boxes.enabled.at(i) = true;
}

void ZoneEditorLogic::showThresholds(ZoneBoxes& boxes) {
    for (int i = 0; i < kThresholdBoxCount; ++i) {
        const auto box = static_cast<ThresholdBox>(i);
        boxes.thresholds.at(static_cast<std::size_t>(i)) =
            config::ThresholdText(ThresholdField(zone(), box));
    }
}

ZoneBoxes ZoneEditorLogic::show(int zone) {
    current_ = zone;
    const std::uint8_t opt = this->zone().Opt;
    ZoneBoxes boxes;
    for (int bit = 0; bit < kGasBit; ++bit)
        boxes.checked.at(static_cast<std::size_t>(bit)) = BitSet(opt, bit);
    const bool passThrough = BitSet(opt, kDoubleOutputBit);
    boxes.setChecked(ZoneBox::Uscite, passThrough && BitSet(opt, kGasBit));
    boxes.setChecked(ZoneBox::GasDetect, !passThrough && BitSet(opt, kGasBit));
    applyEnabled(boxes);
    showThresholds(boxes);
    boxes.preAlarmSeconds = config::ZoneTimeSeconds(this->zone().TPreallarme);
    boxes.investigationSeconds = config::ZoneTimeSeconds(this->zone().TRicognizione);
    return boxes;
}

void ZoneEditorLogic::storeOptionsAndTimes(const ZoneBoxes& boxes) {
    config::Tag_Zona& z = zone();
    for (int bit = 0; bit < kGasBit; ++bit)
        SetBit(z.Opt, bit, boxes.checked.at(static_cast<std::size_t>(bit)));
    if (!mixedCallPointsShown())
        SetBit(z.Opt, static_cast<int>(config::ZoneOption::MixedCallPoints), true);
    const ZoneBox owner =
        boxes.isChecked(ZoneBox::ZoneStileb) ? ZoneBox::Uscite : ZoneBox::GasDetect;
    SetBit(z.Opt, kGasBit, boxes.isChecked(owner));
    z.TPreallarme = config::ZoneTimeRaw(boxes.preAlarmSeconds);
    z.TRicognizione = config::ZoneTimeRaw(boxes.investigationSeconds);
}

std::optional<ThresholdFault> ZoneEditorLogic::store(const ZoneBoxes& boxes) {
    storeOptionsAndTimes(boxes);
    for (int i = 0; i < kThresholdBoxCount; ++i) {
        const auto box = static_cast<ThresholdBox>(i);
        const QString& text = boxes.thresholds.at(static_cast<std::size_t>(i));
        const std::optional<std::uint8_t> raw = config::ThresholdRawFromText(text);
        if (!raw) return ThresholdFault{box, text};
        ThresholdField(zone(), box) = *raw;
    }
    return std::nullopt;
}

bool ZoneEditorLogic::storeName(int zone, const QString& name) {
    if (zone < 0 || zone >= zoneRows() || name.size() > kZoneNameWidth) return false;
    image_.Zone.at(static_cast<std::size_t>(zone)).Descrizione = name;
    return true;
}

ZoneBoxes ZoneEditorLogic::toggle(ZoneBoxes boxes, ZoneBox box, bool on) {
    boxes.setChecked(box, on);
    std::optional<config::ZoneType> preset;
    if (box == ZoneBox::GasDetect) {
        if (on)
            Clear(boxes, {ZoneBox::CallPointMisti, ZoneBox::Rilevazone, ZoneBox::ZoneStileb,
                          ZoneBox::VerificaAllarmi, ZoneBox::Uscite});
        preset = on ? config::ZoneType::GasDetector : config::ZoneType::Standard;
    } else if (box == ZoneBox::ZoneStileb) {
        if (on)
            Clear(boxes, {ZoneBox::GasDetect, ZoneBox::CallPointMisti, ZoneBox::Rilevazone,
                          ZoneBox::VerificaAllarmi});
        else
            Clear(boxes, {ZoneBox::Uscite});
        preset = on ? config::ZoneType::DoubleOutputGas : config::ZoneType::Standard;
    }
    if (preset)
        config::ApplyThresholds(zone(), config::ThresholdPreset(*preset, cliente_.Rel_firmware));
    applyEnabled(boxes);
    storeOptionsAndTimes(boxes);
    showThresholds(boxes);
    return boxes;
}

std::array<int, kThresholdBoxCount> ZoneEditorLogic::thresholdLabels(const ZoneBoxes& boxes) {
    const bool special =
        boxes.isChecked(ZoneBox::ZoneStileb) || boxes.isChecked(ZoneBox::GasDetect);
    return special ? kGasLabels : kStandardLabels;
}

}  // namespace talvo::console
