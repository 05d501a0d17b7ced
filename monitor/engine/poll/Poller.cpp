#include "monitor/engine/poll/Poller.h"

#include <algorithm>
#include <cassert>

namespace talvo::monitor {

Poller::Poller(const Panels& panels, ProgramFlag& flags, PollerSetup setup)
    : panels_(panels), flags_(flags), setup_(std::move(setup)) {
    assert(setup_.clock != nullptr);
    for (int k = 0; k < kPortCount; ++k) {
        link::TComm& comm = slots_[static_cast<std::size_t>(k)].comm;
        comm.portNumber = k + 1;  // the panel's line: 9600 baud, 8E1
        comm.clock = setup_.clock;
        comm.opener = setup_.opener;
        comm.settingsKeys = setup_.settingsKeys;
    }
}

Poller::~Poller() {
    for (PollSlot& slot : slots_) link::CommClose(slot.comm);
}

void Poller::assignPorts(const PortAssignment& assignment) {
    for (int k = 0; k < kPortCount; ++k) {
        PollSlot& slot = slots_[static_cast<std::size_t>(k)];
        const int panel = assignment.ports[static_cast<std::size_t>(k)].panel;
        if (panel != slot.panel) {
            // The port must not stay held for a panel that left it.
            link::CommClose(slot.comm);
            failCommand(slot, poll_text::kCommandsFailed);
            slot.panel = panel;
            slot.ok = false;
            slot.condition = PortCondition::Unknown;
        }
        slot.state = panel == kNoPanel ? PortState::NoPanel : PortState::Open;
        slot.nextOpen = setup_.clock->now();
    }
}

void Poller::reopen(int index) {
    PollSlot& slot = slots_.at(static_cast<std::size_t>(index));
    if (slot.panel == kNoPanel) return;
    slot.state = PortState::Open;
    slot.nextOpen = setup_.clock->now();
}

void Poller::tick() {
    archiveCountdown_ = archiveCountdown_ > 0 ? archiveCountdown_ - 1 : setup_.archiveEveryTicks;
    // Commands belong to the panel they were given for: choosing another
    // panel drops them rather than sending them to it.
    const PanelCommand& waiting = commands_.waiting();
    if (waiting.pending() && waiting.panel != flags_.ViewPanel) {
        const int panel = waiting.panel;
        (void)commands_.drop();
        notices_.push_back({0, panel + 1, poll_text::kCommandsReplaced});
    }
    for (int k = 0; k < kPortCount; ++k) step(k);
}

void Poller::step(int index) {
    PollSlot& slot = slots_[static_cast<std::size_t>(index)];
    if (slot.state == PortState::NoPanel) return;
    if (slot.state == PortState::Open) {
        stepOpen(slot);
        return;
    }
    const link::InputState input = link::CommInputState(slot.comm);
    if (input.lost) {
        portLost(slot);
        return;
    }
    const int waiting = input.waiting;
    switch (slot.state) {
        case PortState::Idle:
            stepIdle(slot);
            break;
        case PortState::AwaitStatus:
            stepStatusReply(slot, waiting);
            break;
        case PortState::RequestCode:
        case PortState::AwaitCode:
        case PortState::SendCommand:
        case PortState::AwaitCommandEcho:
        case PortState::SendTrigger:
        case PortState::AwaitTriggerEcho:
            stepCommand(slot, waiting);
            break;
        default:
            stepLog(slot, waiting);
            break;
    }
}

void Poller::stepOpen(PollSlot& slot) {
    if (setup_.clock->now() < slot.nextOpen) return;
    // A sequence cut short by the reopen did not reach the panel whole.
    if (slot.inFlight) failCommand(slot, poll_text::kCommandsFailed);
    link::CommClose(slot.comm);
    slot.errorCount = 0;
    if (!link::CommOpen(slot.comm)) {
        // The panel keeps its port: the open is tried again in a while, and
        // the panel shows the link fault meanwhile.
        slot.ok = false;
        if (MarkLinkFault(status_[static_cast<std::size_t>(slot.panel)])) flags_.TreeDirty = 1;
        setCondition(slot, ConditionOfOpenFailure(slot.comm.openFailure));
        slot.nextOpen = setup_.clock->now() + kReopenInterval;
        return;
    }
    send(slot, StatusRequest());
    slot.state = PortState::AwaitStatus;
}

void Poller::stepIdle(PollSlot& slot) {
    LogCursor& cursor = cursors_[static_cast<std::size_t>(slot.panel)];
    if (commands_.pendingFor(slot.panel)) {
        slot.state = PortState::RequestCode;
    } else if (cursor.fgState == ForegroundRead::Requested && slot.panel == flags_.LogPanel) {
        cursor.fgState = ForegroundRead::Reading;
        slot.errorCount = 0;
        slot.unservedRequests = 0;
        slot.state = PortState::FgRequest;
    } else if (flags_.BackLogging == 0 || archiveCountdown_ != 0 || setup_.archive == nullptr) {
        send(slot, StatusRequest());
        slot.state = PortState::AwaitStatus;
    } else {
        if (flags_.ArchiveScanned == 0) {
            const auto newest = setup_.archive->newestArchived();
            for (std::size_t p = 0; p < cursors_.size(); ++p)
                cursors_[p].newestArchived = newest[p];
            flags_.ArchiveScanned = 1;
        }
        cursor.bgNext = kUnknownIndex;
        slot.errorCount = 0;
        slot.unservedRequests = 0;
        slot.state = PortState::BgRequest;
    }
}

void Poller::stepStatusReply(PollSlot& slot, int waiting) {
    bool timedOut = false;
    const auto reply = awaitReply(slot, waiting, timedOut);
    if (timedOut) {
        noReply(slot);
        return;
    }
    if (!reply) return;
    const auto data = ReadReplyData(*reply, slot.replyHeader);
    if (!data) {
        // A damaged reply is dropped; the countdown then runs out.
        slot.ok = false;
        return;
    }
    PanelStatus& status = status_[static_cast<std::size_t>(slot.panel)];
    const PanelStatus before = status;
    std::copy_n(data->begin(), kStatusBytes, status.begin());
    newEvents_ = ComputeNewEventFlags(before, status);
    if (TreeColourChanged(before, status)) flags_.TreeDirty = 1;
    slot.state = PortState::Idle;
    slot.ok = true;
    setCondition(slot, PortCondition::Answering);
    if (AnyNewEvent(newEvents_) && setup_.onNewEvents) setup_.onNewEvents(slot.panel, newEvents_);
    newEvents_ = {};
}

void Poller::send(PollSlot& slot, const PollRequest& request) {
    if (request.isRead()) {
        link::CommFlushInput(slot.comm, link::FlushPause::None);
        link::CommWrite(slot.comm, request.bytes);
    } else {
        // A half-duplex adapter hears its own transmission: what it heard
        // of the write goes, before the panel's echo can arrive.
        link::CommWrite(slot.comm, request.bytes);
        link::CommFlushInput(slot.comm, link::FlushPause::None);
    }
    slot.replyHeader = request.header;
    slot.expected = request.replyLength;
    slot.countdown = request.countdownTicks;
}

std::optional<std::vector<std::uint8_t>> Poller::awaitReply(PollSlot& slot, int waiting,
                                                            bool& timedOut) {
    if (waiting < slot.expected) {
        timedOut = --slot.countdown <= 0;
        return std::nullopt;
    }
    std::vector<std::uint8_t> reply(static_cast<std::size_t>(slot.expected));
    const int count = link::CommRead(slot.comm, reply);
    reply.resize(static_cast<std::size_t>(std::max(count, 0)));
    return reply;
}

void Poller::noReply(PollSlot& slot) {
    slot.state = PortState::Idle;
    slot.ok = false;
    if (MarkLinkFault(status_[static_cast<std::size_t>(slot.panel)])) flags_.TreeDirty = 1;
    setCondition(slot, PortCondition::NoReply);
}

void Poller::portLost(PollSlot& slot) {
    // Closed at once, so that the adapter plugged in again gets its old
    // name back; reopened every two seconds.
    link::CommClose(slot.comm);
    slot.ok = false;
    failCommand(slot, poll_text::kCommandsFailed);
    LogCursor& cursor = cursors_[static_cast<std::size_t>(slot.panel)];
    if (cursor.fgState == ForegroundRead::Reading) cursor.fgState = ForegroundRead::Idle;
    if (MarkLinkFault(status_[static_cast<std::size_t>(slot.panel)])) flags_.TreeDirty = 1;
    setCondition(slot, PortCondition::Unplugged);
    slot.state = PortState::Open;
    slot.nextOpen = setup_.clock->now() + kReopenInterval;
}

void Poller::setCondition(PollSlot& slot, PortCondition condition) {
    const PortCondition before = std::exchange(slot.condition, condition);
    if (before == condition) return;
    // A first good answer is no news; an answer after a fault is.
    if (condition == PortCondition::Answering && before == PortCondition::Unknown) return;
    notify(slot, slot.panel, NoticeTextOf(condition));
}

void Poller::notify(const PollSlot& slot, int panel, int text) {
    notices_.push_back({indexOf(slot) + 1, panel + 1, text});
}

int Poller::indexOf(const PollSlot& slot) const { return static_cast<int>(&slot - slots_.data()); }

const PollSlot& Poller::slot(int index) const { return slots_.at(static_cast<std::size_t>(index)); }

const PanelStatus& Poller::status(int panel) const {
    return status_.at(static_cast<std::size_t>(panel));
}

const LogCursor& Poller::cursor(int panel) const {
    return cursors_.at(static_cast<std::size_t>(panel));
}

std::optional<EventRecord> Poller::takeShownRecord(int panel) {
    LogCursor& cursor = cursors_.at(static_cast<std::size_t>(panel));
    if (!cursor.recordReady) return std::nullopt;
    cursor.recordReady = false;
    return shown_[static_cast<std::size_t>(panel)];
}

void Poller::requestForegroundRead(int panel) {
    LogCursor& cursor = cursors_.at(static_cast<std::size_t>(panel));
    cursor.fgState = ForegroundRead::Requested;
    cursor.fgNext = cursor.fgEnd = kUnknownIndex;
    cursor.fgComplete = false;
    cursor.recordReady = false;
}

void Poller::endForegroundRead(int panel) {
    LogCursor& cursor = cursors_.at(static_cast<std::size_t>(panel));
    cursor.fgState = ForegroundRead::Idle;
    cursor.recordReady = false;
    for (int k = 0; k < kPortCount; ++k) {
        const PollSlot& slot = slots_[static_cast<std::size_t>(k)];
        const int state = static_cast<int>(slot.state);
        if (slot.panel == panel && state >= static_cast<int>(PortState::FgRequest) &&
            state <= static_cast<int>(PortState::FgAwaitRecord))
            reopen(k);
    }
}

}  // namespace talvo::monitor
