#pragma once

#include "common/platform/IniFile.h"

#include <QString>

namespace talvo {

// A program's settings keys: where it writes, and the key older installations
// wrote, still read where the current one has no value. An empty key is none.
struct SettingsKeys {
    QString current;
    QString legacy;
};

// The console's keys: it writes Software\Talvoi and reads Software\Talvo
// where that lacks a value. The other programs read the console's settings
// they share (the print header, the link's device mapping) through them.
inline constexpr auto kConsoleSettingsKey = "Software\\Talvoi";
inline constexpr auto kConsoleLegacySettingsKey = "Software\\Talvo";
[[nodiscard]] inline SettingsKeys ConsoleSettingsKeys() {
    return {QString::fromLatin1(kConsoleSettingsKey),
            QString::fromLatin1(kConsoleLegacySettingsKey)};
}

// Reads each value from the current key, and from the legacy key only when
// the current one lacks it. Both keys are read once, when constructed.
class LayeredSettings {
public:
    explicit LayeredSettings(const SettingsKeys& keys);

    [[nodiscard]] QString readString(const QString& section, const QString& key,
                                     const QString& fallback = {}) const;
    [[nodiscard]] int readInteger(const QString& section, const QString& key, int fallback) const;

private:
    IniFile current_;
    IniFile legacy_;
};

}  // namespace talvo
