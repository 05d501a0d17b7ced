#pragma once

#include "common/config/ConfigRecords.h"
#include "common/config/CustomerHeader.h"
#include "common/config/ModuleOptions.h"

#include <QString>

#include <array>
#include <cstdint>

namespace talvo::console {

// The input boxes of an extinguishing module: for the manual-extinguishing,
// inhibit and pressure-switch inputs a closed-at-rest box and a style-B
// box, then the pressure switch's confirmation (below firmware 1.1) and the
// manual pre-extinguishing box (from 1.1).
enum class InputBox : int {
    NcEsti,
    StileBEsti,
    NcInit,
    StileBInit,
    IngrNc,
    IngrStileB,
    IngrConferma,
    ManualPreExtinguishing,  // CheckBox2
};
inline constexpr int kInputBoxCount = 8;
[[nodiscard]] bool IsStyleBBox(InputBox box);

// Zone boxes: zones 1-32, four bytes of eight; 25-32 no model has.
inline constexpr int kModuleZoneBoxes = 32;

// What the boxes show for one module.
struct ModuleBoxes {
    std::array<bool, kModuleZoneBoxes> zones{};
    config::ActivationMode mode = config::ActivationMode::Or;
    std::array<bool, kInputBoxCount> inputs{};
    bool noValveLimit = false;  // CheckBox1: ElettroOn 0
    int valveSeconds = 0;
    int preExtinguishingSeconds = 0;
    int manualPreExtinguishingSeconds = 0;
    int resetInhibitMinutes = 0;

    [[nodiscard]] bool input(InputBox box) const {
        return inputs.at(static_cast<std::size_t>(box));
    }
    void setInput(InputBox box, bool on) { inputs.at(static_cast<std::size_t>(box)) = on; }

    friend bool operator==(const ModuleBoxes&, const ModuleBoxes&) = default;
};

// Ranges of the time boxes, by firmware.
struct SpinRange {
    int maximum;
    int step;
};
inline constexpr SpinRange kManualPreExtinguishingRange{60, 1};
inline constexpr SpinRange kResetInhibitRange{30, 1};
// A time typed between steps goes to the nearest step when the box is left.
[[nodiscard]] int RoundToStep(int value, int step);

// The extinguishing page's rules over the working image, without widgets.
// Every store goes straight into the image.
class ExtinguishingEditorLogic {
public:
    ExtinguishingEditorLogic(config::Tag_GlobalBuffer& image, const config::Tag_Cliente& cliente,
                             bool advancedMode);

    // Looked up each time: a read's identity check may change the model or
    // the firmware while the page is shown.
    [[nodiscard]] bool secondModuleOffered() const;  // model '4'
    [[nodiscard]] int zoneBoxesShown() const;        // 2, 4 or 24
    [[nodiscard]] bool styleBShown() const { return advancedMode_; }
    // From firmware 1.1: manual pre-extinguishing and reset inhibition are
    // shown, the pressure switch's confirmation is not.
    [[nodiscard]] bool newerModule() const;
    [[nodiscard]] bool inputShown(InputBox box) const;
    [[nodiscard]] SpinRange valveRange() const;
    [[nodiscard]] SpinRange preExtinguishingRange() const;

    [[nodiscard]] int current() const { return current_; }
    [[nodiscard]] ModuleBoxes show(int module);
    // Writes the boxes into the current module: every zone box, hidden or
    // not; hidden style-B boxes write 1.
    void store(const ModuleBoxes& boxes);

    // A click on grid row `module`: false when the model has no such module
    // (the current module stays). A click in the presence column toggles it.
    bool select(int module, bool presenceColumn);
    [[nodiscard]] bool present(int module) const;
    [[nodiscard]] const QString& name(int module) const;
    void storeName(int module, const QString& name);

private:
    [[nodiscard]] config::Tag_ModuloExt& module() {
        return image_.ModuliExt.at(static_cast<std::size_t>(current_));
    }

    config::Tag_GlobalBuffer& image_;
    const config::Tag_Cliente& cliente_;
    bool advancedMode_;
    int current_ = 0;
};

}  // namespace talvo::console
