#pragma once

#include "common/monitor/poll/CommandBuffer.h"
#include "common/monitor/poll/PanelStatus.h"
#include "common/monitor/poll/PortState.h"

#include <QString>

#include <functional>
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

// Whether pressing zone key `zone` (1..24) disables the zone: without the
// test toggle the key toggles the zone's disablement, and a zone that is
// not disabled now (status bytes 13..15) becomes disabled.
[[nodiscard]] bool ZoneKeyDisables(const PanelStatus& status, int zone, bool testToggle);

// The caption the mimic was designed with for text `number`, kept when the
// language file has no such text; empty for a number it does not show.
[[nodiscard]] QString DesignTimeCaption(int number);

// `text` cut to `width` (in the units of `measure`) with an ellipsis, line
// by line; `measure` gives the width of a string. Whole lines that fit stay.
[[nodiscard]] QString ElideLines(const QString& text, int width,
                                 const std::function<int(const QString&)>& measure);

}  // namespace talvo::monitor
