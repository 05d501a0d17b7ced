#include "monitor/ui/logic/MimicLogic.h"

#include <QDate>
#include <QDateTime>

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
    if (!ok) return 120;
    return static_cast<int>(state) < static_cast<int>(PortState::FgRequest) ? 119 : 201;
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

}  // namespace talvo::monitor
