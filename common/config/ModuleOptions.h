#pragma once

#include <QString>

#include <cstdint>

namespace talvo::config {

struct Tag_ModuloExt;

// How the zones of an extinguishing module start it: or = `Opzioni_A` bit 0
// clear (then `Opzioni_B` bit 0 is ignored); and = A bit 0 set, B bit 0
// clear; all = both set.
enum class ActivationMode { Or, And, All };

[[nodiscard]] ActivationMode ActivationModeOf(const Tag_ModuloExt& modulo);
void SetActivationMode(Tag_ModuloExt& modulo, ActivationMode mode);

// `Opzioni_A` bits 1-3: manual-extinguishing, inhibit and pressure-switch
// inputs of style B. Without the advanced mode their options are hidden and
// the bits are always set.
void SetStyleBInputs(Tag_ModuloExt& modulo);

// Module times change encoding at firmware 1.1 (numeric comparison).
struct ElettroOnLimits {
    int maximumSeconds;  // 250 below 1.1, 300 from 1.1
    int stepSeconds;     // 1 below 1.1, 5 from 1.1
};
[[nodiscard]] ElettroOnLimits ElettroOnLimitsFor(const QString& relFirmware);

// `Preestinz`: below 1.1 units of 5 s (0-600 s), from 1.1 seconds (0-60).
[[nodiscard]] int PreestinzMaximumSeconds(const QString& relFirmware);
[[nodiscard]] int PreestinzSeconds(std::uint8_t raw, const QString& relFirmware);
[[nodiscard]] std::uint8_t PreestinzRaw(int seconds, const QString& relFirmware);

}  // namespace talvo::config
