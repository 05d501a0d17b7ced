#pragma once

#include "common/monitor/MonitorRecords.h"
#include "common/monitor/poll/EventRecord.h"

#include <QDateTime>

#include <array>
#include <optional>

namespace talvo::monitor {

// Where the background pass hands the panels' new events: the event
// archive implements it.
class NewRecordSink {
public:
    virtual ~NewRecordSink() = default;

    // The time of the newest event archived for each panel (none: nothing
    // archived yet); asked once, before the first background pass. Records
    // of that very minute are still handed over: the sink tells those it
    // holds from new ones.
    [[nodiscard]] virtual std::array<std::optional<QDateTime>, kPanelCount> newestArchived() = 0;
    // Stores one record of `panel` as read. False when it could not be
    // stored: the pass ends there and the record is asked for again.
    virtual bool append(int panel, const EventRecord& record) = 0;
};

}  // namespace talvo::monitor
