#include "common/monitor/poll/LogCursor.h"

namespace talvo::monitor {

namespace {

int following(int ringIndex) { return (ringIndex + 1) % kRingSize; }

// 0xAA while the panel is still fetching the slot; anything else outside
// the ring is a reply that cannot be placed.
bool unusable(const EventRecord& record) { return record.ringIndex() >= kRingSize; }

}  // namespace

ForegroundOutcome HandleForegroundRecord(LogCursor& cursor, const EventRecord& record) {
    if (unusable(record)) return {RecordStep::Retry, false};
    const int index = record.ringIndex();
    if (cursor.fgNext == kUnknownIndex) {
        cursor.fgEnd = cursor.fgNext = following(index);
        return {RecordStep::NextRequest, false};
    }
    if (index != cursor.fgNext) return {RecordStep::Retry, false};
    cursor.recordReady = true;
    cursor.fgNext = following(cursor.fgNext);
    if (cursor.fgNext != cursor.fgEnd) return {RecordStep::NextRequest, true};
    cursor.fgState = ForegroundRead::Idle;
    cursor.fgComplete = true;
    return {RecordStep::Finished, true};
}

BackgroundOutcome HandleBackgroundRecord(LogCursor& cursor, const EventRecord& record) {
    if (unusable(record)) return {RecordStep::Retry, false};
    const int index = record.ringIndex();
    if (cursor.bgNext == kUnknownIndex) {
        if (cursor.lastArchived == kUnknownIndex) {
            cursor.bgEnd = cursor.bgNext = following(index);
        } else if (index == cursor.lastArchived) {
            return {RecordStep::Finished, false};  // nothing new
        } else {
            cursor.bgNext = following(cursor.lastArchived);
            cursor.bgEnd = following(index);
        }
        return {RecordStep::NextRequest, false};
    }
    if (index != cursor.bgNext) return {RecordStep::Retry, false};

    bool archive = false;
    if (cursor.lastArchived == kUnknownIndex) {
        // The first pass after a start: what is older than the archive's
        // newest is in it. A record of that very minute may be in it or
        // not (panel times have minute resolution): the archive, which
        // knows what that minute holds, decides.
        archive = !cursor.newestArchived || EventTime(record) >= *cursor.newestArchived;
        if (archive) cursor.lastArchived = index;
    } else {
        cursor.lastArchived = index;
        archive = true;
    }
    archive = archive && !record.empty();
    cursor.bgNext = following(cursor.bgNext);
    if (cursor.bgNext != cursor.bgEnd) return {RecordStep::NextRequest, archive};
    if (cursor.lastArchived == kUnknownIndex) cursor.lastArchived = index;
    return {RecordStep::Finished, archive};
}

}  // namespace talvo::monitor
