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
