#include "monitor/ui/logic/MimicLogic.h"

#include "common/monitor/MonitorText.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

#include <utility>

namespace talvo::monitor {

namespace {
// The panel clock in the status image: days since 1 Jan 2000, then minutes
// of the day, two bytes each, high byte first.
constexpr std::size_t kClockDaysByte = 39;
constexpr std::size_t kClockMinutesByte = 41;
// The key bytes: zones 1..24 in bytes 0..2, the same zones with the test
// toggle in bytes 3..5, the panel keys in byte 6.
constexpr int kTestZoneKeyBytes = 3;
constexpr std::size_t kPanelKeyByte = 6;
}  // namespace

TreeColour TreeColourOf(const PanelStatus& status) {
    const auto conditions = status[status_byte::kConditions];
    if (conditions & status_byte::kAlarmBit) return TreeColour::Red;
    if (conditions & status_byte::kPreAlarmBit) return TreeColour::Orange;
    if (status[status_byte::kFaults] & status_byte::kFaultBit) return TreeColour::Yellow;
    return TreeColour::Green;
}

std::optional<QString> PanelClockText(const PanelStatus& status) {
    const int days = (status[kClockDaysByte] << 8) | status[kClockDaysByte + 1];
    const int minutes = (status[kClockMinutesByte] << 8) | status[kClockMinutesByte + 1];
    if (minutes >= 24 * 60) return std::nullopt;
    const QDateTime time(QDate(2000, 1, 1).addDays(days), QTime(minutes / 60, minutes % 60));
    return time.toString(QStringLiteral("hh:mm dd/MM/yyyy"));
}

int LinkTextOf(bool ok, PortState state) {
    if (!ok) return kNoLinkText;
    return static_cast<int>(state) < static_cast<int>(PortState::FgRequest) ? kPollingText
                                                                            : kReadingEventLogText;
}

KeyBytes ZoneKey(int zone, bool testToggle) {
    KeyBytes keys{};
    if (zone < 1 || zone > 24) return keys;
    const int byte = (zone - 1) / 8 + (testToggle ? kTestZoneKeyBytes : 0);
    keys[static_cast<std::size_t>(byte)] = static_cast<std::uint8_t>(1u << ((zone - 1) % 8));
    return keys;
}

KeyBytes PanelKeyBytes(PanelKey key) {
    KeyBytes keys{};
    keys[kPanelKeyByte] = static_cast<std::uint8_t>(1u << static_cast<int>(key));
    return keys;
}

bool ZoneKeyDisables(const PanelStatus& status, int zone, bool testToggle) {
    if (testToggle || zone < 1 || zone > 24) return false;
    constexpr int kDisabledZones = 13;
    const auto byte = static_cast<std::size_t>(kDisabledZones + (zone - 1) / 8);
    return (status[byte] & (1u << ((zone - 1) % 8))) == 0;
}

QString DesignTimeCaption(int number) {
    static const std::pair<int, const char*> kCaptions[] = {
        {kAlarmLedText, "Alarm"},
        {kPreAlarmLedText, "Pre-alarm"},
        {kTestLedText, "Test"},
        {kDisabledLedText, "Disabled"},
        {kWarningDeviceLedText, "Warning device"},
        {kMainsLedText, "Mains"},
        {kFaultLedText, "Fault"},
        {kLogicUnitLedText, "Logic unit"},
        {kSupply24VLedText, "24 V"},
        {kBatteryLedText, "Battery"},
        {kEarthLedText, "Earth"},
        {kDeviceLedText, "Device"},
        {kMainsFaultLedText, "Mains"},
        {kSilenceKeyText, "Silence"},
        {kNightModeKeyText, "Night mode"},
        {kAcknowledgeKeyText, "Acknowledge"},
        {kNacOffKeyText, "NAC outputs off"},
        {kResetKeyText, "Reset"},
        {kWarningDevicesOffKeyText, "Warning devices off"},
        {kPollingText, "Polling"},
        {kNoLinkText, "No link"},
        {kLinkText, "Link"},
        {kZonesText, "Zones"},
        {kStationMainsText, "Mains"},
        {kStationLowText, "Low"},
        {kStationBatteryText, "Battery"},
        {kStationOutputText, "Output"},
        {kStationChargerText, "Charger"},
        {kStationSwitchText, "Switch"},
        {kStationOutput1Text, "Output 1"},
        {kStationOutput2Text, "Output 2"},
        {kDisabledRowText, "Disabled"},
        {kActiveRowText, "Active"},
        {kFaultRowText, "Fault"},
        {kFirstExtinguishingColumnText, "Valve"},
        {kFirstExtinguishingColumnText + 1, "Pre-ext."},
        {kFirstExtinguishingColumnText + 2, "Manual"},
        {kFirstExtinguishingColumnText + 3, "Inhibit"},
        {kFirstOutputModeText, "Outputs"},
        {kFirstOutputModeText + 1, "Manual"},
        {kFirstOutputModeText + 2, "Automatic"},
        {kLogMenuText, "Log"},
        {kSettingsText, "Settings"},
        {kMonitorText, "Monitor"},
        {kExitText, "Exit"},
        {kReadEventLogText, "Read event log"},
        {kLanguageMenuText, "Language"},
        {kArchiveMenuText, "Archive"},
        {kMapsMenuText, "Maps"},
        {kSiteMapsText, "Site maps"},
        {kSaveText, "Save"},
        {kPanelClockText, "Panel clock"},
        {kPanelsText, "Panels"},
        {kNoTimeText, "--:--"},
        {kReadingEventLogText, "Reading event log"},
        {kEvacuateQuestionText, "Start the evacuation of the building?"},
        {kTestKeyText, "Test"},
        {kSpareKeyText, "Spare"},
        {kPrintSettingsText, "Print settings"},
    };
    for (const auto& [n, caption] : kCaptions)
        if (n == number) return QString::fromLatin1(caption);
    return {};
}

QString ElideLines(const QString& text, int width,
                   const std::function<int(const QString&)>& measure) {
    QStringList lines = text.split(QLatin1Char('\n'));
    const QString ellipsis(QChar(0x2026));
    for (QString& line : lines) {
        if (measure(line) <= width) continue;
        // The longest start of the line that fits with the ellipsis.
        qsizetype low = 0;
        qsizetype high = line.size();
        while (low < high) {
            const qsizetype middle = (low + high + 1) / 2;
            if (measure(line.left(middle) + ellipsis) <= width)
                low = middle;
            else
                high = middle - 1;
        }
        line = line.left(low) + ellipsis;
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace talvo::monitor
