#pragma once

#include "common/config/ConfigRecords.h"
#include "common/config/CustomerHeader.h"

#include <array>
#include <cstdint>

namespace talvo::console {

// The pattern rows of the outputs page from top to bottom; each is eight
// steps, step k in bit k-1 of its byte.
enum class PatternRow : int { PreNac1, AllNac1, PreNac2, AllNac2, Rele };
inline constexpr int kPatternRows = 5;
inline constexpr int kPatternSteps = 8;

// Squares are numbered 1-40 row by row; square n shows the pictures tagged
// 2n-1 (off) and 2n (on).
[[nodiscard]] constexpr int SquareNumber(PatternRow row, int step) {
    return static_cast<int>(row) * kPatternSteps + step + 1;
}

// The check boxes of the outputs page: seven PGM functions and the eighth
// bit of FunzionePGM, then the four bits of TacitUscite (outputs that
// cannot be silenced).
enum class OutputBox : int {
    PGMAllarme,
    PGMPreall,
    PGMGuasto,
    PGMReset,
    PGMDisable,
    PGMTest,
    PGMDouble,
    PGMBit7,  // CheckBox1, in the NAC2 group
    Allarme,  // relay
    Guasto,
    Nac1,
    Nac2,
};
inline constexpr int kOutputBoxCount = 12;

// The telecommunication delay's box: 0-600 s in steps of 10, the field in
// units of 5 s. A longer delay read from a panel widens the box.
inline constexpr int kTelecomDelayMaximum = 600;
inline constexpr int kTelecomDelayStep = 10;

struct OutputBoxes {
    std::array<std::uint8_t, kPatternRows> patterns{};
    std::array<bool, kOutputBoxCount> checked{};
    int delaySeconds = 0;

    [[nodiscard]] bool step(PatternRow row, int step) const;
    void setStep(PatternRow row, int step, bool on);
    [[nodiscard]] bool isChecked(OutputBox box) const {
        return checked.at(static_cast<std::size_t>(box));
    }
    void setChecked(OutputBox box, bool on) { checked.at(static_cast<std::size_t>(box)) = on; }

    friend bool operator==(const OutputBoxes&, const OutputBoxes&) = default;
};

// The outputs page's rules over the working image, without widgets. Every
// store goes straight into the image.
class OutputEditorLogic {
public:
    OutputEditorLogic(config::Tag_GlobalBuffer& image, const config::Tag_Cliente& cliente);

    [[nodiscard]] OutputBoxes show() const;
    // Writes the boxes and gives what the page shows afterwards: step 1 of
    // the NAC1 alarm pattern (and below firmware 1.1 of the NAC2 alarm
    // pattern) is switched on in any case, so that an alarm always sounds
    // from its first step.
    OutputBoxes store(OutputBoxes boxes);

private:
    config::Tag_GlobalBuffer& image_;
    const config::Tag_Cliente& cliente_;
};

}  // namespace talvo::console
