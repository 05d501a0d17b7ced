#pragma once

#include "common/panel/PanelModel.h"

#include <QString>

#include <cstdint>

namespace talvo::console {

inline constexpr int kFirmwareTextLength = 16;

// Line settings the serial port record starts with. The port number itself
// is ConsoleSettings::LocalPort.
struct PortRecordDefaults {
    bool open = false;
    std::uint8_t baudIndex = 6;      // 9600 baud
    std::uint8_t parityIndex = 2;    // even
    std::uint8_t dataBitsIndex = 4;  // 8 bits
    std::uint8_t stopBitsIndex = 0;  // 1 stop bit
    std::uint8_t flowIndex = 0;
    std::uint16_t inputQueueSize = 2048;
    std::uint16_t outputQueueSize = 2048;
};

// The print header settings that the print set-up saves (group 5).
struct PrintHeaderSettings {
    QString Name;
    QString Address;
    QString Tel;
    QString Mob;
    QString Path;  // bitmap
    int H = 0;
    int W = 0;
};

// Every console setting, read once at start-up; later changes live here
// and reach the store only through SaveSettings.
struct ConsoleSettings {
    std::int32_t LocalPort = 2;  // n of COMn
    std::uint16_t Retry = 3;
    std::uint16_t PauseLocal = 50;  // ms
    QString Language;               // plain folder name below LanguageFolder
    QString DataPath = QStringLiteral(".\\DATA");
    QString Rel_firmware = QStringLiteral("1.00");  // at most 16 characters
    std::uint8_t TipoCentrale = panel::PanelTypeByte(panel::PanelTypeCode::Talvo4);
    QString HelpFolder;
    QString LanguageFolder;  // ends with a backslash
    bool AdvancedMode = false;

    PortRecordDefaults port;
    PrintHeaderSettings printHeader;
};

}  // namespace talvo::console
