#include "common/monitor/poll/Poller.h"

#include "common/link/NetworkPort.h"
#include "common/link/OpenCommDevice.h"
#include "common/link/PortMapping.h"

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
    for (PollSlot& slot : slots_) {
        // An open under way is waited for rather than left running: its
        // opener uses the clock and whatever else the caller handed in,
        // which go away with the poller. A device server's connection gives
        // up within its own time-out.
        if (slot.openThread.joinable()) slot.openThread.join();
        if (slot.pendingOpen && slot.pendingOpen->device) (void)slot.pendingOpen->device->close();
        link::CommClose(slot.comm);
    }
}

void Poller::assignPorts(const PortAssignment& assignment) {
    for (int k = 0; k < kPortCount; ++k) {
        PollSlot& slot = slots_[static_cast<std::size_t>(k)];
        const int panel = assignment.ports[static_cast<std::size_t>(k)].panel;
        if (panel == slot.panel && slot.state != PortState::NoPanel) {
            // A panel that kept its port keeps being watched: reopening it
            // would only cost a status poll and cut a sequence short.
            continue;
        }
        if (panel != slot.panel) {
            // The port must not stay held for a panel that left it.
            link::CommClose(slot.comm);
            ++slot.openEpoch;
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
    ++slot.openEpoch;
}

int Poller::ticksOf(Clock::Duration duration) const {
    const auto tick = std::max(setup_.tick, Clock::Duration(1));
    return std::max(1, static_cast<int>((duration + tick - Clock::Duration(1)) / tick));
}

void Poller::restartBackgroundArchiving() {
    // Applied when each panel's next pass starts: a pass under way keeps
    // the cursor it started with.
    restartArchive_.fill(true);
}

void Poller::tick() {
    ++tick_;
    // Every slot gets its pass when the period is over, at its next idle
    // step, whatever it was doing on that very tick.
    if (archiveCountdown_ > 0) {
        --archiveCountdown_;
    } else {
        archiveCountdown_ = ticksOf(setup_.archiveEvery) - 1;
        if (tick_ > 1)
            for (PollSlot& slot : slots_) slot.archiveDue = slot.panel != kNoPanel;
    }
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
    if (slot.pendingOpen) {
        // The slot counts as unopened until its open is over.
        takeBackgroundOpen(slot);
        return;
    }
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
    if (slot.state == PortState::Idle) {
        stepIdle(slot);
        if (slot.state == PortState::Idle || slot.state == PortState::AwaitStatus) return;
        // The sequence chosen starts on this tick.
    }
    if (statusBetweenSteps(slot)) {
        slot.resume = slot.state;
        sendStatus(slot);
        return;
    }
    switch (slot.state) {
        case PortState::Idle:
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
    if (opensInBackground(slot)) {
        startBackgroundOpen(slot);
        return;
    }
    opened(slot, link::CommOpen(slot.comm));
}

bool Poller::isNetworkPort(const link::TComm& comm) {
    return link::IsNetworkPortName(
        link::DevicePathForPort(comm.portNumber, LayeredSettings(comm.settingsKeys)));
}

bool Poller::opensInBackground(const PollSlot& slot) const {
    return setup_.opensInBackground ? setup_.opensInBackground(slot.comm.portNumber)
                                    : isNetworkPort(slot.comm);
}

void Poller::startBackgroundOpen(PollSlot& slot) {
    // The thread works on a record of its own and hands back only the
    // device: the slot's record stays with the polling thread.
    link::TComm record;
    static_cast<panel::LineSettings&>(record) = slot.comm;
    record.portNumber = slot.comm.portNumber;
    record.clock = slot.comm.clock;
    record.opener = slot.comm.opener;
    record.settingsKeys = slot.comm.settingsKeys;
    auto pending = std::make_shared<PendingOpen>();
    slot.pendingOpen = pending;
    slot.pendingEpoch = slot.openEpoch;
    slot.openThread = std::thread([pending, record = std::move(record)]() mutable {
        QString reason;
        pending->device = record.opener ? record.opener(record, &reason)
                                        : link::OpenMappedCommDevice(record, &reason);
        pending->reason = reason;
        pending->failure = record.openFailure;
        pending->rs485 = record.rs485;
        pending->done.store(true, std::memory_order_release);
    });
}

void Poller::takeBackgroundOpen(PollSlot& slot) {
    if (!slot.pendingOpen->done.load(std::memory_order_acquire)) return;
    slot.openThread.join();
    const std::shared_ptr<PendingOpen> result = std::exchange(slot.pendingOpen, nullptr);
    if (slot.state != PortState::Open || slot.pendingEpoch != slot.openEpoch) {
        // Begun for a panel or a port setting that has changed since: the
        // slot opens afresh if it still has a panel.
        if (result->device) (void)result->device->close();
        return;
    }
    slot.comm.openFailure = result->failure;
    slot.comm.rs485 = result->rs485;
    opened(slot, link::CommAdopt(slot.comm, std::move(result->device), result->reason));
}

void Poller::opened(PollSlot& slot, bool success) {
    if (!success) {
        // The panel keeps its port: the open is tried again in a while, and
        // the panel shows the link fault meanwhile.
        slot.ok = false;
        markLinkFault(slot);
        setCondition(slot, ConditionOfOpenFailure(slot.comm.openFailure));
        slot.nextOpen = setup_.clock->now() + reopenDelay(slot);
        ++slot.failedOpens;
        return;
    }
    slot.failedOpens = 0;
    slot.damagedReplies = 0;
    slot.resume = PortState::Idle;
    sendStatus(slot);
}

void Poller::sendStatus(PollSlot& slot) {
    send(slot, StatusRequest());
    slot.lastStatusTick = tick_;
    slot.statusLast = true;
    slot.statusAgain = false;
    slot.state = PortState::AwaitStatus;
}

bool Poller::statusBetweenSteps(const PollSlot& slot) const {
    switch (slot.state) {
        case PortState::RequestCode:
        case PortState::SendCommand:
        case PortState::SendTrigger:
        case PortState::FgRequest:
        case PortState::FgTrigger:
        case PortState::FgRead:
        case PortState::BgRequest:
        case PortState::BgTrigger:
        case PortState::BgRead:
            break;
        default:
            return false;  // a reply is awaited: nothing may be sent now
    }
    if (slot.statusAgain) return true;
    // One status read, then one step of the sequence: the sequence takes
    // longer, the status comes round as often as in idle.
    return !slot.statusLast && tick_ - slot.lastStatusTick >= ticksOf(kStatusPeriod);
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
    } else if (slot.archiveDue && flags_.BackLogging != 0 && setup_.archive != nullptr) {
        startArchivePass(slot);
    } else if (slot.statusAgain || tick_ - slot.lastStatusTick >= ticksOf(kStatusPeriod)) {
        slot.archiveDue = false;  // switched off meanwhile: no pass owed
        slot.resume = PortState::Idle;
        sendStatus(slot);
    }
}

void Poller::startArchivePass(PollSlot& slot) {
    const auto panel = static_cast<std::size_t>(slot.panel);
    LogCursor& cursor = cursors_[panel];
    slot.archiveDue = false;
    if (flags_.ArchiveScanned == 0) {
        const auto newest = setup_.archive->newestArchived();
        for (std::size_t p = 0; p < cursors_.size(); ++p) cursors_[p].newestArchived = newest[p];
        flags_.ArchiveScanned = 1;
    } else if (restartArchive_[panel]) {
        cursor.newestArchived = setup_.archive->newestArchived()[panel];
    }
    if (std::exchange(restartArchive_[panel], false)) cursor.lastArchived = kUnknownIndex;
    cursor.bgNext = kUnknownIndex;
    slot.errorCount = 0;
    slot.unservedRequests = 0;
    slot.state = PortState::BgRequest;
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
        damagedStatus(slot);
        return;
    }
    slot.damagedReplies = 0;
    PanelStatus& status = status_[static_cast<std::size_t>(slot.panel)];
    const PanelStatus before = status;
    std::copy_n(data->begin(), kStatusBytes, status.begin());
    newEvents_ = ComputeNewEventFlags(before, status);
    if (TreeColourChanged(before, status)) treeColourChanged(slot.panel);
    slot.state = slot.resume;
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
    slot.countdown = ticksOf(request.timeout);
    slot.statusLast = false;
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

void Poller::damagedStatus(PollSlot& slot) {
    // Dropped, and asked again on the next tick: one bad reply must not
    // blind the slot for the rest of its countdown. What is left of it on
    // the line goes with the input.
    slot.ok = false;
    link::CommFlushInput(slot.comm, link::FlushPause::None);
    slot.state = slot.resume;
    if (++slot.damagedReplies < kMaxDamagedReplies) {
        slot.statusAgain = true;
        return;
    }
    // Several in a row: the line is as good as silent.
    slot.statusAgain = false;
    markLinkFault(slot);
    setCondition(slot, PortCondition::NoReply);
}

void Poller::markLinkFault(const PollSlot& slot) {
    if (MarkLinkFault(status_[static_cast<std::size_t>(slot.panel)])) treeColourChanged(slot.panel);
}

void Poller::treeColourChanged(int panel) const {
    if (setup_.onTreeColourChanged) setup_.onTreeColourChanged(panel);
}

void Poller::noReply(PollSlot& slot) {
    slot.state = slot.resume;
    slot.ok = false;
    markLinkFault(slot);
    setCondition(slot, PortCondition::NoReply);
}

void Poller::portLost(PollSlot& slot) {
    // Closed at once, so that the adapter plugged in again gets its old
    // name back; reopened every two seconds.
    slot.lostReason = slot.comm.isOpen() ? slot.comm.handle->systemError() : QString();
    link::CommClose(slot.comm);
    slot.ok = false;
    failCommand(slot, poll_text::kCommandsFailed);
    LogCursor& cursor = cursors_[static_cast<std::size_t>(slot.panel)];
    if (cursor.fgState == ForegroundRead::Reading) cursor.fgState = ForegroundRead::Idle;
    markLinkFault(slot);
    setCondition(slot, PortCondition::Unplugged);
    slot.state = PortState::Open;
    slot.nextOpen = setup_.clock->now() + kReopenInterval;
}

Clock::Duration Poller::reopenDelay(const PollSlot& slot) const {
    if (!isNetworkPort(slot.comm)) return kReopenInterval;
    // 2, 4, 8, 16, 32 seconds: a device server that is back is found soon,
    // one that is gone does not hold up the other ports on every pass.
    const int doublings = std::min(slot.failedOpens, 4);
    return std::min<Clock::Duration>(kReopenInterval * (1 << doublings), kMaxNetworkReopenInterval);
}

void Poller::setCondition(PollSlot& slot, PortCondition condition) {
    const PortCondition before = std::exchange(slot.condition, condition);
    if (!IsNews(before, condition)) return;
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
        if (slot.panel != panel) continue;
        const auto foreground = [](int s) {
            return s >= static_cast<int>(PortState::FgRequest) &&
                   s <= static_cast<int>(PortState::FgAwaitRecord);
        };
        if (foreground(state)) {
            reopen(k);
        } else if (slot.state == PortState::AwaitStatus &&
                   foreground(static_cast<int>(slot.resume))) {
            // The status read between two steps ends as usual; the read
            // does not go on after it.
            slots_[static_cast<std::size_t>(k)].resume = PortState::Idle;
        }
    }
}

}  // namespace talvo::monitor
