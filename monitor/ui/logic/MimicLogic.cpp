#include "monitor/ui/logic/MimicLogic.h"

#include "common/monitor/MonitorText.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

#include <utility>

namespace talvo::monitor {

TreeColour TreeColourOf(const PanelStatus& status) {
    const auto conditions = status[status_byte::kConditions];
    if (conditions & status_byte::kAlarmBit) return TreeColour::Red;
    if (conditions & status_byte::kPreAlarmBit) return TreeColour::Orange;
    if (status[status_byte::kFaults] & status_byte::kFaultBit) return TreeColour::Yellow;
    return TreeColour::Green;
}

std::optional<QString> PanelClockText(const PanelStatus& status) {
    // Both numbers come high byte first.
    const int days = (status[39] << 8) | status[40];
    const int minutes = (status[41] << 8) | status[42];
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
    const int byte = (zone - 1) / 8 + (testToggle ? 3 : 0);
    keys[static_cast<std::size_t>(byte)] = static_cast<std::uint8_t>(1u << ((zone - 1) % 8));
    return keys;
}

KeyBytes PanelKeyBytes(PanelKey key) {
    KeyBytes keys{};
    keys[6] = static_cast<std::uint8_t>(1u << static_cast<int>(key));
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
        {100, "Alarm"},
        {101, "Pre-alarm"},
        {102, "Test"},
        {103, "Disabled"},
        {104, "Warning device"},
        {105, "Mains"},
        {106, "Fault"},
        {107, "Logic unit"},
        {108, "24 V"},
        {109, "Battery"},
        {110, "Earth"},
        {111, "Device"},
        {112, "Mains"},
        {113, "Silence"},
        {114, "Night mode"},
        {115, "Acknowledge"},
        {116, "NAC outputs off"},
        {117, "Reset"},
        {118, "Warning devices off"},
        {119, "Polling"},
        {120, "No link"},
        {121, "Link"},
        {122, "Zones"},
        {126, "Mains"},
        {127, "Low"},
        {128, "Battery"},
        {129, "Output"},
        {130, "Charger"},
        {131, "Switch"},
        {132, "Output 1"},
        {133, "Output 2"},
        {134, "Disabled"},
        {135, "Active"},
        {136, "Fault"},
        {137, "Valve"},
        {138, "Pre-ext."},
        {139, "Manual"},
        {140, "Inhibit"},
        {141, "Outputs"},
        {142, "Manual"},
        {143, "Automatic"},
        {152, "Log"},
        {159, "Settings"},
        {164, "Monitor"},
        {165, "Exit"},
        {175, "Read event log"},
        {179, "Language"},
        {180, "Archive"},
        {181, "Maps"},
        {182, "Site maps"},
        {183, "Save"},
        {187, "Panel clock"},
        {189, "Panels"},
        {190, "--:--"},
        {201, "Reading event log"},
        {202, "Start the evacuation of the building?"},
        {206, "Test"},
        {207, "Spare"},
        {1000, "Print settings"},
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
