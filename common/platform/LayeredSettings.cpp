#include "common/platform/LayeredSettings.h"

#include "common/platform/UserSettings.h"

namespace talvo {
namespace {

IniFile openKey(const QString& keyPath) {
    return keyPath.isEmpty() ? IniFile() : UserSettings::open(keyPath);
}

}  // namespace

LayeredSettings::LayeredSettings(const SettingsKeys& keys)
    : current_(openKey(keys.current)), legacy_(openKey(keys.legacy)) {}

QString LayeredSettings::readString(const QString& section, const QString& key,
                                    const QString& fallback) const {
    return current_.readString(section, key, legacy_.readString(section, key, fallback));
}

int LayeredSettings::readInteger(const QString& section, const QString& key, int fallback) const {
    return current_.readInteger(section, key, legacy_.readInteger(section, key, fallback));
}

}  // namespace talvo
