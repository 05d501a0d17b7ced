#pragma once

#include "console/ui/logic/ConfigTransfer.h"
#include "console/ui/logic/ZoneEditorLogic.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace talvo::console {

// Where the threshold wizard stands: idle between cycles, or waiting for
// the reading of one line state.
enum class WizardStep : std::uint8_t {
    OpenLine = 0,
    Standby = 1,
    Alarm = 2,
    CallPoint = 3,
    Idle = 255,
};

// A zone reading taken at supply byte `supply`, brought back to the
// reference supply of 222: (r - 30) x s / 222 + 30.
[[nodiscard]] double CompensatedReading(std::uint8_t reading, std::uint8_t supply);
// The supply voltage the status bar shows for the supply byte.
[[nodiscard]] double SupplyVolts(std::uint8_t supply);
[[nodiscard]] QString SupplyVoltsText(std::uint8_t supply);

// The proposed thresholds as raw line values, in ThresholdBox order. They
// are means of compensated readings, so they need not be whole, nor fit in
// the byte the zone record holds.
struct WizardProposals {
    std::array<double, kThresholdBoxCount> raw{};
    // The open-line, standby and alarm readings were the same: the sensor
    // did not move, and the proposals mean nothing.
    bool readingsEqual = false;

    // The byte Set writes for a proposal: the one rounding, to the nearest
    // whole line value; none beyond the byte.
    [[nodiscard]] std::optional<std::uint8_t> byteOf(ThresholdBox box) const;
    // What the threshold boxes show: the value of the byte Set writes
    // (the raw value itself when no byte carries it).
    [[nodiscard]] std::array<QString, kThresholdBoxCount> texts() const;
    // The first proposal whose shown value no threshold byte carries.
    [[nodiscard]] std::optional<ThresholdBox> outOfRange() const;
};

// The threshold wizard's cycle over the four line states of one zone,
// free of widgets. A cycle runs open line, standby, alarm and, on a zone
// with mixed call points, call point; then the proposals are ready and the
// wizard is idle again.
class ThresholdWizardLogic {
public:
    explicit ThresholdWizardLogic(bool mixedCallPoints) : mixedCallPoints_(mixedCallPoints) {}

    [[nodiscard]] WizardStep step() const { return step_; }
    // The instruction for the state being measured (none while idle).
    [[nodiscard]] std::optional<int> instructionText() const;
    [[nodiscard]] const std::optional<WizardProposals>& proposals() const { return proposals_; }

    // Starts a cycle at the open line; earlier proposals are dropped.
    void start();

    enum class Outcome {
        Next,     // the next state is to be measured
        Missing,  // the panel had no reading for the zone: the step stays
        Done,     // proposals ready, idle again
    };
    // Takes the zone's reading of the current step.
    Outcome take(std::uint8_t reading, std::uint8_t supply);

private:
    void propose();

    bool mixedCallPoints_;
    WizardStep step_ = WizardStep::Idle;
    double open_ = 0;
    double standby_ = 0;
    double alarm_ = 0;
    double callPoint_ = 0;
    std::array<std::uint8_t, 3> readings_{};  // open line, standby, alarm as read
    std::optional<WizardProposals> proposals_;
};

// One reading of a zone line and the panel's supply byte taken with it.
struct ZoneReading {
    std::uint8_t level = 0;
    std::uint8_t supply = 0;
};
// Reads the live levels of the board holding `zone` in one port session of
// `run` (port opened, panel identified): none when any of that failed,
// which the link has already reported.
[[nodiscard]] std::optional<ZoneReading> ReadZoneReading(const PanelRun& run, int zone);

}  // namespace talvo::console
