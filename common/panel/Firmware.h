#pragma once

#include <QString>

#include <cstdint>

namespace talvo::panel {

// Releases at which the model changes meaning (numeric comparison).
enum class FirmwareLevel {
    Release1_1,  // double-output zone bits, newer extinguishing encodings, 10-byte modules
    Release1_2,  // default Scaco 114
    Release1_3,  // 1000 event slots
};

// Numeric comparison: `Rel_firmware` as a floating-point number against 1.1,
// 1.2 or 1.3. A text that is no number counts as 0, below every level.
[[nodiscard]] double FirmwareNumber(const QString& relFirmware);
[[nodiscard]] bool FirmwareAtLeast(const QString& relFirmware, FirmwareLevel level);

// Text comparison, character by character, with "1.2". Used only by the zone
// editor for the mixed call-point option and by the panel settings editor for
// the warning delay; "1.10" is below "1.2" here but above 1.1 numerically.
[[nodiscard]] bool FirmwareTextAtLeast1_2(const QString& relFirmware);

// Rules that follow the firmware.
[[nodiscard]] std::uint8_t StandardScaco(const QString& relFirmware);      // 114 or 103
[[nodiscard]] int EventSlotCount(const QString& relFirmware);              // 1000 or 50
[[nodiscard]] std::uint16_t RitAvvisoMaximum(const QString& relFirmware);  // 9999 or 30

}  // namespace talvo::panel
