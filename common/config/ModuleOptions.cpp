#include "common/config/ModuleOptions.h"

#include "common/config/ConfigRecords.h"
#include "common/config/TimeUnits.h"
#include "common/helpers/TextHelpers.h"
#include "common/panel/Firmware.h"

#include <algorithm>

namespace talvo::config {

namespace {

constexpr int kActivationBit = 0;
constexpr int kStyleBBits[] = {1, 2, 3};

bool NewerModuleEncoding(const QString& relFirmware) {
    return panel::FirmwareAtLeast(relFirmware, panel::FirmwareLevel::Release1_1);
}

}  // namespace

ActivationMode ActivationModeOf(const Tag_ModuloExt& modulo) {
    if (!TestBit(modulo.Opzioni_A, kActivationBit)) {
        return ActivationMode::Or;
    }
    return TestBit(modulo.Opzioni_B, kActivationBit) ? ActivationMode::All : ActivationMode::And;
}

void SetActivationMode(Tag_ModuloExt& modulo, ActivationMode mode) {
    SetBit(modulo.Opzioni_A, kActivationBit, mode != ActivationMode::Or);
    SetBit(modulo.Opzioni_B, kActivationBit, mode == ActivationMode::All);
}

void SetStyleBInputs(Tag_ModuloExt& modulo) {
    for (const int bit : kStyleBBits) {
        SetBit(modulo.Opzioni_A, bit, true);
    }
}

ElettroOnLimits ElettroOnLimitsFor(const QString& relFirmware) {
    return NewerModuleEncoding(relFirmware) ? ElettroOnLimits{300, 5} : ElettroOnLimits{250, 1};
}

int PreestinzMaximumSeconds(const QString& relFirmware) {
    return NewerModuleEncoding(relFirmware) ? 60 : 600;
}

int PreestinzSeconds(std::uint8_t raw, const QString& relFirmware) {
    return NewerModuleEncoding(relFirmware) ? raw : FiveSecondSeconds(raw);
}

std::uint8_t PreestinzRaw(int seconds, const QString& relFirmware) {
    if (NewerModuleEncoding(relFirmware)) {
        return static_cast<std::uint8_t>(std::clamp(seconds, 0, 255));
    }
    return FiveSecondRaw(seconds);
}

}  // namespace talvo::config
