#include "console/ui/logic/ThresholdWizardLogic.h"

#include "common/config/ConfigRecords.h"
#include "common/config/Thresholds.h"
#include "common/i18n/ConsoleText.h"
#include "common/transfer/operations/PanelOperations.h"

#include <cmath>

namespace talvo::console {

namespace {

// Readings are taken relative to this floor and this supply byte.
constexpr double kReadingFloor = 30.0;
constexpr double kReferenceSupply = 222.0;
// The call-point threshold of a zone without mixed call points, and the
// call point/short threshold of every zone.
constexpr double kNoCallPoint = 30.0;
constexpr double kShortThreshold = 51.0;

}  // namespace

double CompensatedReading(std::uint8_t reading, std::uint8_t supply) {
    return (reading - kReadingFloor) * supply / kReferenceSupply + kReadingFloor;
}

double SupplyVolts(std::uint8_t supply) { return supply * 118.7 / 18.7 / 51.0; }

QString SupplyVoltsText(std::uint8_t supply) {
    return QString::number(SupplyVolts(supply), 'f', 2).replace(u'.', u',');
}

std::optional<std::uint8_t> WizardProposals::byteOf(ThresholdBox box) const {
    const double value = std::round(raw.at(static_cast<std::size_t>(box)));
    if (value < 0 || value > 255) return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

std::array<QString, kThresholdBoxCount> WizardProposals::texts() const {
    std::array<QString, kThresholdBoxCount> shown;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const std::optional<std::uint8_t> byte = byteOf(static_cast<ThresholdBox>(i));
        shown.at(i) = byte ? config::ThresholdText(*byte) : config::ThresholdTextOf(raw.at(i));
    }
    return shown;
}

std::optional<ThresholdBox> WizardProposals::outOfRange() const {
    for (std::size_t i = 0; i < raw.size(); ++i)
        if (!byteOf(static_cast<ThresholdBox>(i))) return static_cast<ThresholdBox>(i);
    return std::nullopt;
}

std::optional<int> ThresholdWizardLogic::instructionText() const {
    switch (step_) {
        case WizardStep::OpenLine:
            return i18n::kWizardOpenLineText;
        case WizardStep::Standby:
            return i18n::kWizardStandbyText;
        case WizardStep::Alarm:
            return i18n::kWizardAlarmText;
        case WizardStep::CallPoint:
            return i18n::kWizardCallPointText;
        case WizardStep::Idle:
            break;
    }
    return std::nullopt;
}

void ThresholdWizardLogic::start() {
    step_ = WizardStep::OpenLine;
    proposals_.reset();
}

ThresholdWizardLogic::Outcome ThresholdWizardLogic::take(std::uint8_t reading,
                                                         std::uint8_t supply) {
    if (step_ == WizardStep::Idle) return Outcome::Done;
    if (reading == config::kNoZoneReading) return Outcome::Missing;
    const double value = CompensatedReading(reading, supply);
    switch (step_) {
        case WizardStep::OpenLine:
            readings_[0] = reading;
            open_ = value;
            step_ = WizardStep::Standby;
            return Outcome::Next;
        case WizardStep::Standby:
            readings_[1] = reading;
            standby_ = value;
            step_ = WizardStep::Alarm;
            return Outcome::Next;
        case WizardStep::Alarm:
            readings_[2] = reading;
            alarm_ = value;
            if (mixedCallPoints_) {
                step_ = WizardStep::CallPoint;
                return Outcome::Next;
            }
            callPoint_ = kNoCallPoint;
            break;
        case WizardStep::CallPoint:
            callPoint_ = value;
            break;
        case WizardStep::Idle:
            break;
    }
    propose();
    return Outcome::Done;
}

void ThresholdWizardLogic::propose() {
    WizardProposals proposals;
    proposals.raw = {(open_ + standby_) / 2, (standby_ + alarm_) / 2, (alarm_ + callPoint_) / 2,
                     kShortThreshold};
    proposals.readingsEqual = readings_[0] == readings_[1] && readings_[1] == readings_[2];
    proposals_ = proposals;
    step_ = WizardStep::Idle;
}

std::optional<ZoneReading> ReadZoneReading(const PanelRun& run, int zone) {
    if (!run || zone < 0 || zone >= config::kPanelZones) return std::nullopt;
    ZoneReading reading;
    const bool read =
        run(transfer::TransferMode::Read, {},
            [&](link::TComm& port, config::Tag_GlobalBuffer& image, link::LinkParams& params) {
                if (!transfer::ReadZoneLevels(port, zone, reading.supply, image, params))
                    return false;
                reading.level = image.LettureZone.at(static_cast<std::size_t>(zone));
                return true;
            });
    if (!read) return std::nullopt;
    return reading;
}

}  // namespace talvo::console
