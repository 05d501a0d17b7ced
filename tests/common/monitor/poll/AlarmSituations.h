#pragma once

#include "tests/common/monitor/poll/LinePollFixture.h"

#include <functional>
#include <vector>

namespace talvo::test {

// The goal from the panel's change to the listener: median and worst.
inline constexpr std::chrono::milliseconds kMedianGoal{600};
inline constexpr std::chrono::milliseconds kWorstGoal{1200};
inline constexpr int kRingEvents = 50;

inline bool Within(monitor::PortState state, monitor::PortState first, monitor::PortState last) {
    return static_cast<int>(state) >= static_cast<int>(first) &&
           static_cast<int>(state) <= static_cast<int>(last);
}

inline bool Background(monitor::PortState state) {
    return Within(state, monitor::PortState::BgRequest, monitor::PortState::BgAwaitRecord);
}
inline bool Foreground(monitor::PortState state) {
    return Within(state, monitor::PortState::FgRequest, monitor::PortState::FgAwaitRecord);
}
inline bool Commanding(monitor::PortState state) {
    return Within(state, monitor::PortState::RequestCode, monitor::PortState::AwaitTriggerEcho);
}

inline monitor::KeyBytes AcknowledgeKey() {
    monitor::KeyBytes keys{};
    keys[6] = 0x02;
    return keys;
}

// One situation of the port: how to bring panel 1 (COM1) into it, what it
// looks like while it lasts, and what keeps it going.
struct Situation {
    const char* name;
    int ringEvents;
    std::function<bool(LinePollFixture&)> enter;
    std::function<bool(const monitor::PollSlot&)> during;
    std::function<void(LinePollFixture&)> keepGoing;
};

// Each brings the slot into its situation; false when it did not get there.
inline bool EnterFirstPass(LinePollFixture& f) {
    f.flags.BackLogging = 1;
    return f.ticksUntil([&] { return Background(f.poller->slot(0).state); }) >= 0;
}

inline bool EnterLaterPass(LinePollFixture& f) {
    if (!EnterFirstPass(f) ||
        f.ticksUntil([&] { return f.poller->slot(0).state == monitor::PortState::Idle; }) < 0 ||
        f.archive.appended.size() != static_cast<std::size_t>(kRingEvents))
        return false;
    // Twenty new events since: the next pass reads those.
    for (int zone = 1; zone <= 10; ++zone) {
        if (!f.set(1, panelsim::Condition::ZoneFault, zone) ||
            !f.set(1, panelsim::Condition::ZoneFault, zone, false))
            return false;
    }
    return f.ticksUntil([&] { return Background(f.poller->slot(0).state); }) >= 0;
}

inline bool EnterForegroundRead(LinePollFixture& f) {
    f.flags.LogPanel = 0;
    f.poller->requestForegroundRead(0);
    return f.ticksUntil([&] { return Foreground(f.poller->slot(0).state); }) >= 0;
}

inline void PressAgain(LinePollFixture& f) {
    if (!f.poller->commands().pendingFor(0)) f.poller->pressKeys(0, AcknowledgeKey());
}

inline bool EnterCommand(LinePollFixture& f) {
    f.flags.ViewPanel = 0;
    PressAgain(f);
    return f.ticksUntil([&] { return Commanding(f.poller->slot(0).state); }) >= 0;
}

inline const std::vector<Situation>& Situations() {
    static const std::vector<Situation> all{
        {"idle", 0,
         [](LinePollFixture& f) {
             f.ticks(10);
             return true;
         },
         [](const monitor::PollSlot& s) {
             return ActivityOf(s) == monitor::PortState::Idle ||
                    s.state == monitor::PortState::AwaitStatus;
         },
         nullptr},
        {"firstArchivingPass", kRingEvents, EnterFirstPass,
         [](const monitor::PollSlot& s) { return Background(ActivityOf(s)); }, nullptr},
        {"backgroundArchiving", kRingEvents, EnterLaterPass,
         [](const monitor::PollSlot& s) { return Background(ActivityOf(s)); }, nullptr},
        {"foregroundRead", kRingEvents, EnterForegroundRead,
         [](const monitor::PollSlot& s) { return Foreground(ActivityOf(s)); }, nullptr},
        // Keys pressed again and again: one sequence after the other, idle
        // only for the tick between two.
        {"command", 0, EnterCommand,
         [](const monitor::PollSlot& s) {
             return Commanding(ActivityOf(s)) || s.state == monitor::PortState::Idle;
         },
         PressAgain},
    };
    return all;
}

}  // namespace talvo::test
