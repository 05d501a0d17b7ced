#pragma once

#include "common/i18n/LanguageTable.h"
#include "common/monitor/MonitorRecords.h"
#include "common/monitor/MonitorText.h"
#include "common/monitor/poll/PanelStatus.h"

#include <QString>

#include <vector>

namespace talvo::monitor {

// The 80 events an alert can name: 0..23 a zone into alarm, 24..47 into
// pre-alarm, 48..71 into fault, 72..79 the general faults of status byte 19.
inline constexpr int kAlertEventCount = 8 * kNewEventBytes;

// The events a status reply brought, in the order an alert lists them:
// bit i of byte b is event 8*b + i.
[[nodiscard]] std::vector<int> NewEventIndexes(const NewEventFlags& flags);

// The name of an event as the alert, the mails and the procedure editor
// show it ("Zone alarm 3", "Mains failure"); empty outside 0..79.
[[nodiscard]] QString AlertEventName(const i18n::LanguageTable& texts, int event);

}  // namespace talvo::monitor
