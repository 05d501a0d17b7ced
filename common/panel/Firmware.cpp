#include "common/panel/Firmware.h"

#include "common/panel/EventRing.h"

namespace talvo::panel {

namespace {

double LevelNumber(FirmwareLevel level) {
    switch (level) {
        case FirmwareLevel::Release1_1:
            return 1.1;
        case FirmwareLevel::Release1_2:
            return 1.2;
        case FirmwareLevel::Release1_3:
            return 1.3;
    }
    return 0.0;
}

}  // namespace

double FirmwareNumber(const QString& relFirmware) {
    // QString::toDouble reads the C locale, '.' as separator, whatever the
    // user's locale, and gives 0 for a text that is no number (an empty
    // release of an old customer must not stop an operation).
    bool ok = false;
    const double number = relFirmware.toDouble(&ok);
    return ok ? number : 0.0;
}

bool FirmwareAtLeast(const QString& relFirmware, FirmwareLevel level) {
    return FirmwareNumber(relFirmware) >= LevelNumber(level);
}

bool FirmwareTextAtLeast1_2(const QString& relFirmware) {
    return QString::compare(relFirmware, QStringLiteral("1.2"), Qt::CaseSensitive) >= 0;
}

std::uint8_t StandardScaco(const QString& relFirmware) {
    return FirmwareAtLeast(relFirmware, FirmwareLevel::Release1_2) ? 114 : 103;
}

int EventSlotCount(const QString& relFirmware) {
    return FirmwareAtLeast(relFirmware, FirmwareLevel::Release1_3) ? kLongEventRingSlots
                                                                   : kShortEventRingSlots;
}

std::uint16_t RitAvvisoMaximum(const QString& relFirmware) {
    return FirmwareTextAtLeast1_2(relFirmware) ? 30 : 9999;
}

}  // namespace talvo::panel
