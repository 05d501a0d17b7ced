#include "console/core/SettingsStore.h"

#include "common/helpers/PrintHeaderSettings.h"
#include "common/helpers/TextHelpers.h"
#include "common/panel/PanelModel.h"
#include "common/platform/IniFile.h"
#include "common/platform/LayeredSettings.h"
#include "common/platform/UserSettings.h"

#include <cstdio>

namespace talvo::console {
namespace {

const QString kCommunication = QStringLiteral("Communication");
const QString kMiscellaneous = QStringLiteral("Miscellaneous");
// Attempts per block and the pause after each: more would keep a dead line
// busy for hours.
constexpr int kMostAttempts = 20;
constexpr int kLongestPauseMs = 5000;

// A stored value outside [lowest, highest] is never cast into its field:
// the default is used and standard error says so.
int ReadBounded(const LayeredSettings& store, const QString& section, const QString& key,
                int fallback, int lowest, int highest) {
    const int value = store.readInteger(section, key, fallback);
    if (value >= lowest && value <= highest) return value;
    std::fprintf(stderr,
                 "talvo: setting [%s] %s=%d is out of range (%d to %d); the default %d is used\n",
                 qPrintable(section), qPrintable(key), value, lowest, highest, fallback);
    return fallback;
}

void WriteGroup(IniFile& store, const ConsoleSettings& s, SettingsGroup group) {
    switch (group) {
        case SettingsGroup::Language:
            store.writeString(kMiscellaneous, QStringLiteral("Language"), s.Language);
            break;
        case SettingsGroup::Port:
            store.writeInteger(kCommunication, QStringLiteral("LocalPort"), s.LocalPort);
            break;
        case SettingsGroup::PrintHeader:
            WritePrintHeader(store, UserPrintHeaderKeys(), s.printHeader);
            break;
        case SettingsGroup::PanelType:
            store.writeInteger(kMiscellaneous, QStringLiteral("TipoCentrale"), s.TipoCentrale);
            store.writeString(kMiscellaneous, QStringLiteral("Firmware"), s.Rel_firmware);
            break;
    }
}

bool SaveGroups(const ConsoleSettings& settings, std::initializer_list<SettingsGroup> groups,
                QString* error) {
    IniFile store = UserSettings::open(QString::fromLatin1(kSettingsKey));
    for (const SettingsGroup group : groups) WriteGroup(store, settings, group);
    return store.save(error);
}

}  // namespace

bool SavePortDevice(int port, const QString& devicePath, QString* error) {
    IniFile store = UserSettings::open(QString::fromLatin1(kSettingsKey));
    store.writeString(kCommunication, QStringLiteral("Device%1").arg(port), devicePath);
    return store.save(error);
}

void ReadStoredSettings(ConsoleSettings& s, const QString& currentFolder) {
    const LayeredSettings store(ConsoleSettingsKeys());
    s.LocalPort = store.readInteger(kCommunication, QStringLiteral("LocalPort"), s.LocalPort);
    s.port = PortRecordDefaults{};
    s.Retry = static_cast<std::uint16_t>(
        ReadBounded(store, kCommunication, QStringLiteral("Retry"), s.Retry, 1, kMostAttempts));
    s.PauseLocal = static_cast<std::uint16_t>(ReadBounded(
        store, kCommunication, QStringLiteral("Pause Local"), s.PauseLocal, 0, kLongestPauseMs));
    s.Language = store.readString(kMiscellaneous, QStringLiteral("Language"), s.Language);
    s.DataPath = store.readString(kMiscellaneous, QStringLiteral("DataPath"), s.DataPath);
    s.Rel_firmware = store.readString(kMiscellaneous, QStringLiteral("Firmware"), s.Rel_firmware)
                         .left(kFirmwareTextLength);
    s.TipoCentrale = static_cast<std::uint8_t>(
        ReadBounded(store, kMiscellaneous, QStringLiteral("TipoCentrale"), s.TipoCentrale,
                    panel::PanelTypeByte(panel::PanelTypeCode::Talvo2),
                    panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24)));

    // The print set-up's lines and picture, kept from run to run.
    s.printHeader = ReadPrintHeader(store, UserPrintHeaderKeys(), s.printHeader);

    // Only the exact default text means "the Data folder here"; any other
    // spelling is used as given, as a relative path.
    if (s.DataPath == QLatin1String(".\\DATA"))
        s.DataPath = JoinPath(currentFolder, QStringLiteral("Data"));
    s.HelpFolder = JoinPath(currentFolder, QStringLiteral("Help"));
}

bool SaveSettings(const ConsoleSettings& settings, SettingsGroup group, QString* error) {
    return SaveGroups(settings, {group}, error);
}

bool SaveShutdownSettings(const ConsoleSettings& settings, QString* error) {
    return SaveGroups(settings, {SettingsGroup::Language, SettingsGroup::PanelType}, error);
}

}  // namespace talvo::console
