#pragma once

#include "common/config/ConfigRecords.h"
#include "common/config/CustomerHeader.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace talvo::console {

// A zone name as the panel and its keypads hold it.
inline constexpr int kZoneNameWidth = 16;

// The option boxes of the zone editor. Each box is one bit of `Opt`, except
// that bit 7 is shared: it is the pass-through box's when the double-output
// box is checked and the gas-detector box's otherwise.
enum class ZoneBox : int {
    VerificaAllarmi,
    Rilevazone,
    OCTacitabile,
    OCPreallarme,
    Nacs,
    ZoneStileb,
    CallPointMisti,
    GasDetect,
    Uscite,
};
inline constexpr int kZoneBoxCount = 9;
[[nodiscard]] int BitOfBox(ZoneBox box);

// The threshold boxes from top to bottom.
enum class ThresholdBox : int { ApertoRiposo, RiposoAllarme, CallPoint, AllarmeCorto };
inline constexpr int kThresholdBoxCount = 4;

// What the option, time and threshold boxes hold for one zone.
struct ZoneBoxes {
    std::array<bool, kZoneBoxCount> checked{};
    std::array<bool, kZoneBoxCount> enabled{};
    std::array<QString, kThresholdBoxCount> thresholds;
    int preAlarmSeconds = 0;
    int investigationSeconds = 0;

    [[nodiscard]] bool isChecked(ZoneBox box) const {
        return checked.at(static_cast<std::size_t>(box));
    }
    [[nodiscard]] bool isEnabled(ZoneBox box) const {
        return enabled.at(static_cast<std::size_t>(box));
    }
    void setChecked(ZoneBox box, bool on) { checked.at(static_cast<std::size_t>(box)) = on; }
};

// Spin boxes of the two zone times.
inline constexpr int kZoneTimeSpinMaximum = 300;
inline constexpr int kZoneTimeSpinStep = 10;
// The record holds up to 600 s; a longer time read from the panel widens
// its box, so that storing the zone for another change keeps it.
[[nodiscard]] int ZoneTimeSpinMaximum(int shownSeconds);

// Language texts of the editor.

// A threshold text that could not be stored.
struct ThresholdFault {
    ThresholdBox box;
    QString text;
};

// The zone editor's rules over the working image, free of widgets: which
// rows the model shows, what the boxes show for a zone, how they are
// written back and how the option boxes depend on each other. Every store
// goes straight into the image, so that saving or sending the configuration
// always sees what the page shows.
class ZoneEditorLogic {
public:
    ZoneEditorLogic(config::Tag_GlobalBuffer& image, const config::Tag_Cliente& cliente,
                    bool advancedMode);

    // Zone rows of the grid: 2, 4 or 24 by model (0 for an unknown model).
    // The model and firmware are looked up each time: a read's identity
    // check may change them while the page is shown.
    [[nodiscard]] int zoneRows() const;
    // The board column of grid row `zone` (counted from 0).
    [[nodiscard]] QString boardText(int zone, const std::function<QString(int)>& text) const;
    [[nodiscard]] const QString& zoneName(int zone) const;
    // Whether the zone's line carries call points beside the detectors.
    [[nodiscard]] bool mixedCallPoints(int zone) const;

    // From firmware "1.2" (text comparison) mixed call points are always on
    // and their box is hidden; below 1.1 (numeric) the double-output boxes
    // are hidden.
    [[nodiscard]] bool mixedCallPointsShown() const;
    [[nodiscard]] bool doubleOutputShown() const;

    [[nodiscard]] int current() const { return current_; }
    // Makes `zone` current and gives what its boxes show.
    [[nodiscard]] ZoneBoxes show(int zone);

    // Writes the boxes into the current zone: options and times always; the
    // thresholds in box order up to the first text that is no threshold,
    // which is reported and leaves it and the boxes after it unstored.
    [[nodiscard]] std::optional<ThresholdFault> store(const ZoneBoxes& boxes);

    // A grid name into `Descrizione`; zones the model does not show are
    // never touched. A name longer than the keypads show (kZoneNameWidth)
    // is refused, never cut: false, and the zone keeps its name.
    bool storeName(int zone, const QString& name);

    // The user checked or cleared an option box: the other boxes follow,
    // the zone gets the presets of its new type, the options and times are
    // stored and the threshold boxes show the zone again.
    [[nodiscard]] ZoneBoxes toggle(ZoneBoxes boxes, ZoneBox box, bool on);

    // Texts of the four threshold labels for the zone type the boxes show.
    [[nodiscard]] static std::array<int, kThresholdBoxCount> thresholdLabels(
        const ZoneBoxes& boxes);

private:
    [[nodiscard]] config::Tag_Zona& zone() {
        return image_.Zone.at(static_cast<std::size_t>(current_));
    }
    [[nodiscard]] bool gasOffered(int zone) const;
    void applyEnabled(ZoneBoxes& boxes) const;
    void showThresholds(ZoneBoxes& boxes);
    void storeOptionsAndTimes(const ZoneBoxes& boxes);

    config::Tag_GlobalBuffer& image_;
    const config::Tag_Cliente& cliente_;
    bool advancedMode_;
    int current_ = 0;
};

}  // namespace talvo::console
