#pragma once

#include "monitor/engine/poll/CommandBuffer.h"
#include "monitor/engine/poll/PanelStatus.h"
#include "monitor/engine/poll/PortState.h"

#include <QString>

#include <optional>

namespace talvo::monitor {

// The colour of a panel's node in the mimic's tree.
enum class TreeColour { Green, Yellow, Orange, Red, NotMonitored };

[[nodiscard]] TreeColour TreeColourOf(const PanelStatus& status);

// The panel clock of status bytes 39..42 as "hh:mm dd/mm/yyyy"; nothing
// when the minutes are no time of day (the mimic then shows text 190).
[[nodiscard]] std::optional<QString> PanelClockText(const PanelStatus& status);

// The link text of the slot serving the shown panel: 119 polling, 201
// reading the event log, 120 no link.
[[nodiscard]] int LinkTextOf(bool ok, PortState state);

// The key bytes of zone key `zone` (1..24), pressed with or without the
// test toggle down.
[[nodiscard]] KeyBytes ZoneKey(int zone, bool testToggle);

// The panel keys of the front, each one bit of key byte 6.
enum class PanelKey {
    Silence = 0,
    Acknowledge = 1,
    Reset = 3,
    NightMode = 4,
    WarningDeviceDisable = 5,
    NacDisable = 6,
};
[[nodiscard]] KeyBytes PanelKeyBytes(PanelKey key);

}  // namespace talvo::monitor
