// Reading a panel's event ring one record at a time: request the slot,
// trigger the panel, read the mailbox back. The foreground read feeds the
// viewer, the background pass the archive.
#include "common/monitor/poll/Poller.h"

namespace talvo::monitor {

namespace {

// The foreground and background readings take the same steps in their own
// states.
struct LogStates {
    PortState request, requestEcho, trigger, triggerEcho, read, record;
};
constexpr LogStates kForeground{PortState::FgRequest, PortState::FgAwaitRequestEcho,
                                PortState::FgTrigger, PortState::FgAwaitTriggerEcho,
                                PortState::FgRead,    PortState::FgAwaitRecord};
constexpr LogStates kBackground{PortState::BgRequest, PortState::BgAwaitRequestEcho,
                                PortState::BgTrigger, PortState::BgAwaitTriggerEcho,
                                PortState::BgRead,    PortState::BgAwaitRecord};

bool isForeground(PortState state) {
    return static_cast<int>(state) >= static_cast<int>(PortState::FgRequest) &&
           static_cast<int>(state) <= static_cast<int>(PortState::FgAwaitRecord);
}

}  // namespace

void Poller::stepLog(PollSlot& slot, int waiting) {
    const bool foreground = isForeground(slot.state);
    const LogStates& states = foreground ? kForeground : kBackground;
    LogCursor& cursor = cursors_[static_cast<std::size_t>(slot.panel)];
    bool timedOut = false;

    if (slot.state == states.request) {
        if (slot.errorCount >= kMaxLogEchoFailures) {
            // The line answers nothing sensible: reading stops, the port is
            // opened afresh.
            if (foreground) cursor.fgState = ForegroundRead::Idle;
            slot.state = PortState::Open;
            slot.nextOpen = setup_.clock->now();
            return;
        }
        slot.retryCount = 0;
        const int index = foreground ? cursor.fgNext : cursor.bgNext;
        send(slot, RecordRequest(static_cast<std::uint8_t>(index)));
        slot.state = states.requestEcho;
    } else if (slot.state == states.requestEcho || slot.state == states.triggerEcho) {
        const auto reply = awaitReply(slot, waiting, timedOut);
        if (!timedOut && !reply) return;
        if (reply && EchoEquals(*reply, slot.replyHeader)) {
            slot.ok = true;
            slot.state = slot.state == states.requestEcho ? states.trigger : states.read;
        } else {
            slot.ok = false;
            ++slot.errorCount;
            slot.state = states.request;
        }
    } else if (slot.state == states.trigger) {
        send(slot, TriggerRequest(status_[static_cast<std::size_t>(slot.panel)][0], false));
        slot.state = states.triggerEcho;
    } else if (slot.state == states.read) {
        send(slot, RecordRead());
        slot.state = states.record;
    } else if (slot.state == states.record) {
        const auto reply = awaitReply(slot, waiting, timedOut);
        if (timedOut) {
            slot.state = states.request;
            return;
        }
        if (!reply) return;
        const auto data = ReadReplyData(*reply, slot.replyHeader);
        if (!data) {
            slot.state = states.request;
            return;
        }
        EventRecord record;
        std::copy(data->begin(), data->end(), record.bytes.begin());
        acceptRecord(slot, foreground, record);
    }
}

void Poller::acceptRecord(PollSlot& slot, bool foreground, const EventRecord& record) {
    const auto panel = static_cast<std::size_t>(slot.panel);
    LogCursor& cursor = cursors_[panel];
    lastRecord_ = record;
    if (!foreground || record.ringIndex() != EventRecord::kNotServed) slot.errorCount = 0;

    RecordStep next = RecordStep::Retry;
    if (foreground) {
        const ForegroundOutcome outcome = HandleForegroundRecord(cursor, record);
        if (outcome.show) shown_[panel] = record;
        next = outcome.step;
    } else {
        const LogCursor before = cursor;
        const BackgroundOutcome outcome = HandleBackgroundRecord(cursor, record);
        if (outcome.archive && !setup_.archive->append(slot.panel, record)) {
            // Not stored: the cursor stays, so the next pass asks again.
            cursor = before;
            slot.state = PortState::Idle;
            return;
        }
        next = outcome.step;
    }
    switch (next) {
        case RecordStep::NextRequest:
            slot.unservedRequests = 0;
            slot.state = foreground ? kForeground.request : kBackground.request;
            break;
        case RecordStep::Finished:
            slot.unservedRequests = 0;
            slot.state = PortState::Idle;
            break;
        case RecordStep::Retry:
            retryRecord(slot, foreground);
            break;
    }
}

void Poller::retryRecord(PollSlot& slot, bool foreground) {
    const LogStates& states = foreground ? kForeground : kBackground;
    if (slot.retryCount < kMaxReReads) {
        ++slot.retryCount;
        slot.state = states.read;
        return;
    }
    // Each request is read at most six times; a panel that serves none of
    // several requests ends the pass, so its status is polled again.
    if (++slot.unservedRequests >= kMaxUnservedRequests) {
        endLogPass(slot, foreground);
        return;
    }
    slot.state = states.request;
}

void Poller::endLogPass(PollSlot& slot, bool foreground) {
    slot.unservedRequests = 0;
    slot.state = PortState::Idle;
    if (!foreground) return;  // the next pass comes in half a minute
    cursors_[static_cast<std::size_t>(slot.panel)].fgState = ForegroundRead::Idle;
    notify(slot, slot.panel, poll_text::kLogNotServed);
}

}  // namespace talvo::monitor
