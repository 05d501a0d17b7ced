#include "console/ui/logic/OutputEditorLogic.h"

#include "common/config/TimeUnits.h"
#include "common/panel/Firmware.h"

namespace talvo::console {

namespace {

constexpr int kPgmBits = 8;  // OutputBox::PGMAllarme .. PGMBit7
constexpr int kSilenceBits = 4;

std::uint8_t& PatternField(config::Tag_Uscite& uscite, PatternRow row) {
    switch (row) {
        case PatternRow::PreNac1:
            return uscite.PatternPreNac1;
        case PatternRow::AllNac1:
            return uscite.PatternAllNac1;
        case PatternRow::PreNac2:
            return uscite.PatternPreNac2;
        case PatternRow::AllNac2:
            return uscite.PatternAllNac2;
        case PatternRow::Rele:
            break;
    }
    return uscite.PatternRele;
}

}  // namespace

bool OutputBoxes::step(PatternRow row, int step) const {
    return ((patterns.at(static_cast<std::size_t>(row)) >> step) & 1U) != 0;
}

void OutputBoxes::setStep(PatternRow row, int step, bool on) {
    std::uint8_t& pattern = patterns.at(static_cast<std::size_t>(row));
    const auto mask = static_cast<std::uint8_t>(1U << step);
    pattern =
        on ? static_cast<std::uint8_t>(pattern | mask) : static_cast<std::uint8_t>(pattern & ~mask);
}

OutputEditorLogic::OutputEditorLogic(config::Tag_GlobalBuffer& image,
                                     const config::Tag_Cliente& cliente)
    : image_(image), cliente_(cliente) {}

OutputBoxes OutputEditorLogic::show() const {
    config::Tag_Uscite uscite = image_.Uscite;
    OutputBoxes boxes;
    for (int row = 0; row < kPatternRows; ++row)
        boxes.patterns.at(static_cast<std::size_t>(row)) =
            PatternField(uscite, static_cast<PatternRow>(row));
    for (int bit = 0; bit < kPgmBits; ++bit)
        boxes.checked.at(static_cast<std::size_t>(bit)) = ((uscite.FunzionePGM >> bit) & 1U) != 0;
    for (int bit = 0; bit < kSilenceBits; ++bit)
        boxes.checked.at(static_cast<std::size_t>(kPgmBits + bit)) =
            ((uscite.TacitUscite >> bit) & 1U) != 0;
    boxes.delaySeconds = config::FiveSecondSeconds(uscite.TempoRitardo);
    return boxes;
}

OutputBoxes OutputEditorLogic::store(OutputBoxes boxes) {
    // Step 1 of the NAC1 alarm pattern is on whatever else is chosen (an
    // alarm sounds from its first step), and below firmware 1.1 that of NAC2.
    boxes.setStep(PatternRow::AllNac1, 0, true);
    if (!panel::FirmwareAtLeast(cliente_.Rel_firmware, panel::FirmwareLevel::Release1_1))
        boxes.setStep(PatternRow::AllNac2, 0, true);

    config::Tag_Uscite& uscite = image_.Uscite;
    for (int row = 0; row < kPatternRows; ++row)
        PatternField(uscite, static_cast<PatternRow>(row)) =
            boxes.patterns.at(static_cast<std::size_t>(row));
    std::uint8_t pgm = 0;
    for (int bit = 0; bit < kPgmBits; ++bit)
        if (boxes.checked.at(static_cast<std::size_t>(bit)))
            pgm = static_cast<std::uint8_t>(pgm | (1U << bit));
    // Bits 4-7 of TacitUscite have no box and are kept.
    auto silence = static_cast<std::uint8_t>(uscite.TacitUscite & ~((1U << kSilenceBits) - 1U));
    for (int bit = 0; bit < kSilenceBits; ++bit)
        if (boxes.checked.at(static_cast<std::size_t>(kPgmBits + bit)))
            silence = static_cast<std::uint8_t>(silence | (1U << bit));
    uscite.FunzionePGM = pgm;
    uscite.TacitUscite = silence;
    uscite.TempoRitardo = config::FiveSecondRaw(boxes.delaySeconds);
    return boxes;
}

}  // namespace talvo::console
