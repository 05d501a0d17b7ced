#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace talvo::config {

struct Tag_Zona;

// The number shown for a raw line threshold (`Sapri`, `Srial`, `Salca`,
// `Scaco`): rounded to two decimals, comma as decimal separator, no trailing
// zeros ("26,31", "36,8", "-5,67").
[[nodiscard]] double ThresholdShownValue(std::uint8_t raw);
[[nodiscard]] QString ThresholdText(std::uint8_t raw);
// The same for a raw value that is not a whole byte (a mean of measured
// line values, which may lie beyond the byte range).
[[nodiscard]] double ThresholdShownValueOf(double raw);
[[nodiscard]] QString ThresholdTextOf(double raw);

// The raw value nearest to a shown number. nullopt when the number lies
// outside the byte range (the field would otherwise wrap).
[[nodiscard]] std::optional<std::uint8_t> ThresholdRaw(double shown);
// Reads the user's text with a comma or a point as decimal separator
// ("13,32", "13.32"); nullopt when it is no such number or out of range.
[[nodiscard]] std::optional<std::uint8_t> ThresholdRawFromText(QStringView text);

enum class ZoneType {
    Standard,
    GasDetector,      // Opt bit 7 with bit 5 clear
    DoubleOutputGas,  // Opt bit 5
};

// The type a zone's `Opt` byte selects: bit 5 double-output gas sensor
// (firmware >= 1.1), else bit 7 gas detector.
[[nodiscard]] ZoneType ZoneTypeOf(std::uint8_t opt);

struct ZoneThresholds {
    std::uint8_t Sapri = 0;
    std::uint8_t Srial = 0;
    std::uint8_t Salca = 0;
    std::uint8_t Scaco = 0;

    friend bool operator==(const ZoneThresholds&, const ZoneThresholds&) = default;
};

// The presets the zone editor writes when the zone type changes; the standard
// `Scaco` follows the firmware (numeric comparison with 1.2).
[[nodiscard]] ZoneThresholds ThresholdPreset(ZoneType type, const QString& relFirmware);
void ApplyThresholds(Tag_Zona& zone, const ZoneThresholds& thresholds);

}  // namespace talvo::config
