#pragma once

#include "common/monitor/poll/EventRecord.h"

#include <QDateTime>

#include <cstdint>
#include <optional>

namespace talvo::monitor {

// The panel keeps its last 50 events in a ring; the poller reads it one
// record at a time, from the oldest.
inline constexpr int kRingSize = 50;
inline constexpr int kUnknownIndex = 255;

enum class ForegroundRead { Idle = 0, Requested = 1, Reading = 2 };

// Where one panel's log reading stands: the foreground read the viewer
// asked for, and the background pass that feeds the archive.
struct LogCursor {
    ForegroundRead fgState = ForegroundRead::Idle;
    int fgEnd = kUnknownIndex;
    int fgNext = kUnknownIndex;
    bool recordReady = false;  // the viewer has a record to show
    // The foreground read got every ring position; a read that stopped
    // before (no answer, port lost, records not served, closed) did not.
    bool fgComplete = false;
    int bgEnd = kUnknownIndex;
    int bgNext = kUnknownIndex;
    int lastArchived = kUnknownIndex;         // ring index of the newest record archived
    std::optional<QDateTime> newestArchived;  // from the archive's scan; none: empty

    friend bool operator==(const LogCursor&, const LogCursor&) = default;
};

enum class RecordStep {
    NextRequest,  // ask for the next ring index
    Finished,     // the pass is complete
    Retry,        // not served yet, or not the index expected
};

struct ForegroundOutcome {
    RecordStep step = RecordStep::Retry;
    bool show = false;  // the viewer shows this record
};

// A record with a good sum in the foreground read. The first answer only
// tells where the newest record is, so that reading starts at the oldest.
[[nodiscard]] ForegroundOutcome HandleForegroundRecord(LogCursor& cursor,
                                                       const EventRecord& record);

struct BackgroundOutcome {
    RecordStep step = RecordStep::Retry;
    bool archive = false;  // the record goes into the archive
};

// A record with a good sum in the background pass. The first answer says
// what is new since the last archived index; after a start with no index
// known, records older than the archive's newest are skipped. Empty
// ring slots are never archived.
[[nodiscard]] BackgroundOutcome HandleBackgroundRecord(LogCursor& cursor,
                                                       const EventRecord& record);

}  // namespace talvo::monitor
