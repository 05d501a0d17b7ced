// The command sequence of a port slot: check the panel's level-2 code, send
// the keys into the mailbox, trigger the panel to act on them.
#include "common/monitor/poll/Poller.h"

namespace talvo::monitor {

void Poller::pressKeys(int panel, const KeyBytes& keys) {
    if (auto dropped = commands_.add(panel, keys, false))
        notices_.push_back({0, dropped->panel + 1, poll_text::kCommandsReplaced});
}

void Poller::requestEvacuation(int panel) {
    if (auto dropped = commands_.add(panel, {}, true))
        notices_.push_back({0, dropped->panel + 1, poll_text::kCommandsReplaced});
}

void Poller::failCommand(PollSlot& slot, int text) {
    // Neither the keys being sent nor those pressed meanwhile for this
    // panel survive a failure; the operator hears of it once.
    const bool inFlight = slot.inFlight.has_value();
    slot.inFlight.reset();
    const bool waiting = commands_.pendingFor(slot.panel) && commands_.drop().has_value();
    if ((inFlight || waiting) && slot.panel != kNoPanel) notify(slot, slot.panel, text);
}

void Poller::stepCommand(PollSlot& slot, int waiting) {
    const auto fail = [&](int text) {
        slot.ok = false;
        failCommand(slot, text);
        slot.state = PortState::Idle;
    };
    bool timedOut = false;
    switch (slot.state) {
        case PortState::RequestCode:
            send(slot, CodeRequest());
            slot.state = PortState::AwaitCode;
            return;
        case PortState::AwaitCode: {
            const auto reply = awaitReply(slot, waiting, timedOut);
            if (timedOut) return fail(poll_text::kCommandsFailed);
            if (!reply) return;
            // A reply damaged on the line is no wrong code.
            const auto data = ReadReplyData(*reply, slot.replyHeader);
            if (!data) return fail(poll_text::kCommandsFailed);
            if (DecodeLevel2Code(*data) != panels_[static_cast<std::size_t>(slot.panel)].L2Code)
                return fail(poll_text::kCodeMismatch);
            slot.state = PortState::SendCommand;
            return;
        }
        case PortState::SendCommand:
            slot.inFlight = commands_.take(slot.panel);
            if (!slot.inFlight) {
                slot.state = PortState::Idle;  // dropped while the code was checked
                return;
            }
            send(slot, CommandRequest(slot.inFlight->keys));
            slot.state = PortState::AwaitCommandEcho;
            return;
        case PortState::AwaitCommandEcho:
        case PortState::AwaitTriggerEcho: {
            const auto reply = awaitReply(slot, waiting, timedOut);
            if (timedOut) return fail(poll_text::kCommandsFailed);
            if (!reply) return;
            if (!EchoEquals(*reply, slot.replyHeader)) return fail(poll_text::kCommandsFailed);
            slot.ok = true;
            if (slot.state == PortState::AwaitCommandEcho) {
                slot.state = PortState::SendTrigger;
            } else {
                slot.inFlight.reset();
                slot.state = PortState::Idle;
            }
            return;
        }
        case PortState::SendTrigger: {
            const std::uint8_t control = status_[static_cast<std::size_t>(slot.panel)][0];
            send(slot, TriggerRequest(control, slot.inFlight && slot.inFlight->evacuate));
            slot.state = PortState::AwaitTriggerEcho;
            return;
        }
        default:
            return;
    }
}

}  // namespace talvo::monitor
