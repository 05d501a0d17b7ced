#pragma once

#include "common/platform/IniFile.h"

#include <QString>

namespace talvo {

// Per-user settings stand for registry keys under the current user. Each key
// path ("Software\Talvoi") is one INI file below the settings root, whose
// sections are the key's subkeys. TALVO_CONFIG_HOME moves the root, so tests
// and the demo never touch the user's own settings.
class UserSettings {
public:
    // $TALVO_CONFIG_HOME, else <XDG config folder>/talvo.
    [[nodiscard]] static QString root();
    // The INI file that holds `keyPath`, e.g. "<root>/Software/Talvoi.ini".
    [[nodiscard]] static QString fileOf(const QString& keyPath);
    // Opens the key; a key that does not exist reads as empty.
    [[nodiscard]] static IniFile open(const QString& keyPath);
};

}  // namespace talvo
