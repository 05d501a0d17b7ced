#include "common/config/Thresholds.h"

#include "common/config/ConfigRecords.h"
#include "common/helpers/TextHelpers.h"
#include "common/panel/Firmware.h"

#include <cmath>

namespace talvo::config {

namespace {

// The converter's scale: raw counts to the line voltage shown to the user.
constexpr double kRawOffset = 4.05;
constexpr double kRawScale = 222.0 / 192.0;
constexpr double kDividerScale = 137.4 / 51.0;
constexpr double kShownOffset = 93.5;
constexpr double kShownScale = 18.7;

}  // namespace

double ThresholdShownValue(std::uint8_t raw) { return ThresholdShownValueOf(raw); }

QString ThresholdText(std::uint8_t raw) { return ThresholdTextOf(raw); }

double ThresholdShownValueOf(double raw) {
    const double shown =
        (((raw - kRawOffset) * kRawScale) * kDividerScale - kShownOffset) / kShownScale;
    const double rounded = std::round(shown * 100.0) / 100.0;
    return rounded == 0.0 ? 0.0 : rounded;  // no "-0"
}

QString ThresholdTextOf(double raw) {
    QString text = QString::number(ThresholdShownValueOf(raw), 'f', 2);
    while (text.endsWith(u'0')) {
        text.chop(1);
    }
    if (text.endsWith(u'.')) {
        text.chop(1);
    }
    return text.replace(u'.', u',');
}

std::optional<std::uint8_t> ThresholdRaw(double shown) {
    const double raw =
        (((shown * kShownScale + kShownOffset) / kDividerScale) / kRawScale) + kRawOffset;
    if (!std::isfinite(raw)) {
        return std::nullopt;
    }
    const double nearest = std::round(raw);
    if (nearest < 0.0 || nearest > 255.0) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(nearest);
}

std::optional<std::uint8_t> ThresholdRawFromText(QStringView text) {
    // A comma or a point separates the decimals, whatever the locale; no
    // grouping, so "1.234,5" is refused rather than guessed at.
    if (text.count(u'.') + text.count(u',') > 1) {
        return std::nullopt;
    }
    QString cText = text.trimmed().toString();
    cText.replace(u',', u'.');
    bool ok = false;
    const double shown = cText.toDouble(&ok);
    if (!ok) {
        return std::nullopt;
    }
    return ThresholdRaw(shown);
}

ZoneType ZoneTypeOf(std::uint8_t opt) {
    if (TestBit(opt, static_cast<int>(ZoneOption::DoubleOutputGas))) {
        return ZoneType::DoubleOutputGas;
    }
    if (TestBit(opt, static_cast<int>(ZoneOption::GasOrPassThrough))) {
        return ZoneType::GasDetector;
    }
    return ZoneType::Standard;
}

ZoneThresholds ThresholdPreset(ZoneType type, const QString& relFirmware) {
    switch (type) {
        case ZoneType::GasDetector:
            return {174, 79, 42, 64};
        case ZoneType::DoubleOutputGas:
            return {185, 153, 51, 119};
        case ZoneType::Standard:
            break;
    }
    return {192, 137, 51, panel::StandardScaco(relFirmware)};
}

void ApplyThresholds(Tag_Zona& zone, const ZoneThresholds& thresholds) {
    zone.Sapri = thresholds.Sapri;
    zone.Srial = thresholds.Srial;
    zone.Salca = thresholds.Salca;
    zone.Scaco = thresholds.Scaco;
}

}  // namespace talvo::config
