#pragma once

#include "common/platform/LayeredSettings.h"
#include "console/core/ConsoleSettings.h"

#include <QString>

namespace talvo::console {

// Settings are written to Software\Talvoi. Each value is read from there
// first and only when absent from Software\Talvo, the key older
// installations wrote, so that a choice saved by one run is in effect in the
// next.
// ConsoleSettingsKeys() (common/platform/LayeredSettings.h) gives both to the
// readers shared with other programs.
inline constexpr auto kSettingsKey = kConsoleSettingsKey;
inline constexpr auto kLegacySettingsKey = kConsoleLegacySettingsKey;

// Reads the stored values into `settings` (port, retries, pause, language,
// data path, firmware, panel type, print set-up) and derives DataPath and
// HelpFolder from `currentFolder`. Missing keys and values leave the
// defaults.
void ReadStoredSettings(ConsoleSettings& settings, const QString& currentFolder);

// The groups SaveSettings writes; the numbers are the callers' own.
enum class SettingsGroup {
    Language = 0,     // Miscellaneous/Language
    Port = 3,         // Communication/LocalPort
    PrintHeader = 5,  // User/Name, Address, Tel, Mob, Path, H, W
    PanelType = 7,    // Miscellaneous/TipoCentrale, Firmware
};

bool SaveSettings(const ConsoleSettings& settings, SettingsGroup group, QString* error = nullptr);

// Points COM<port> at a device (Communication/Device<port>): a stable
// /dev/serial/by-id path when the port dialog found one.
bool SavePortDevice(int port, const QString& devicePath, QString* error = nullptr);

// What the console keeps when its main window closes: language, panel type
// and firmware (groups 0 and 7).
bool SaveShutdownSettings(const ConsoleSettings& settings, QString* error = nullptr);

}  // namespace talvo::console
