#pragma once

#include "common/helpers/PrintSettings.h"
#include "common/panel/PanelLine.h"
#include "common/panel/PanelModel.h"

#include <QString>

#include <cstdint>

namespace talvo::console {

inline constexpr int kFirmwareTextLength = 16;

// The serial port record as the console starts it: closed, on the panel's
// line. The port number itself is ConsoleSettings::LocalPort.
struct PortRecordDefaults : panel::LineSettings {
    bool open = false;
};

// Every console setting, read once at start-up; later changes live here
// and reach the store only through SaveSettings.
struct ConsoleSettings {
    std::int32_t LocalPort = panel::kDefaultComPort;  // n of COMn
    std::uint16_t Retry = panel::kDefaultAttempts;
    std::uint16_t PauseLocal = panel::kDefaultPauseMs;  // ms
    QString Language;                                   // plain folder name below LanguageFolder
    QString DataPath = QStringLiteral(".\\DATA");
    QString Rel_firmware = QStringLiteral("1.00");  // at most 16 characters
    std::uint8_t TipoCentrale = panel::PanelTypeByte(panel::PanelTypeCode::Talvo4);
    QString HelpFolder;
    QString LanguageFolder;  // ends with a backslash
    bool AdvancedMode = false;

    PortRecordDefaults port;
    Tag_ImpStampa printHeader;  // the print set-up's (group 5)
};

}  // namespace talvo::console
