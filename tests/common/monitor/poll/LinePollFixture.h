#pragma once

#include "tests/common/monitor/poll/PollFixture.h"
#include "tests/support/link/SimulatedLine.h"

#include "common/monitor/PortSlots.h"
#include "common/monitor/poll/Poller.h"
#include "panelsim/PanelConditions.h"
#include "panelsim/Rs485Personality.h"
#include "panelsim/SimulatedPanel.h"

#include <map>
#include <memory>
#include <vector>

namespace talvo::test {

// The poller over simulated panels (the simulator's own RS-485 line, in
// process), one per port, in virtual time at the poller's own tick. Each
// line takes as long to answer as the panel's reply takes at 9600 baud.
class LinePollFixture {
public:
    static constexpr auto kAnswerLatency = std::chrono::milliseconds(60);

    explicit LinePollFixture(Clock::Duration tickPeriod = monitor::kPollTick) : tick(tickPeriod) {
        monitor::PollerSetup setup;
        setup.clock = &clock;
        setup.tick = tick;
        setup.archive = &archive;
        setup.archiveEvery = archiveEvery;
        setup.opener = [this](link::TComm& port, QString*) -> std::unique_ptr<link::CommDevice> {
            auto found = sims_.find(port.portNumber);
            if (found == sims_.end()) {
                port.openFailure = link::OpenFailure::NotFound;
                return nullptr;
            }
            auto line = std::make_unique<SimulatedLine>(*found->second.panel, clock);
            line->setAnswerLatency(kAnswerLatency);
            found->second.line = line.get();
            return line;
        };
        setup.onNewEvents = [this](int panel, const monitor::NewEventFlags& events) {
            alerts.push_back({panel, events, ticked, clock.now()});
        };
        poller = std::make_unique<monitor::Poller>(panels, flags, std::move(setup));
    }

    // Panel `panel` on COM`com`: a simulated 8-zone panel with a ring of 50
    // records (release 1.2), its level-2 code the monitor's default 5807,
    // and `events` records in its ring.
    panelsim::SimulatedPanel& monitor(int panel, int com, int events = 0) {
        auto state = panelsim::PanelState::factoryDefault(8, 0x12);
        state.memory[0x4E] = 0x58;
        state.memory[0x4F] = 0x07;
        for (int i = 0; i < events; ++i)
            state.appendEvent(
                {static_cast<std::uint16_t>(600 + i), 9400, 0, static_cast<std::uint8_t>(i % 8)});
        Sim& sim = sims_[com];
        sim.panel = std::make_unique<panelsim::SimulatedPanel>(
            std::move(state), std::make_unique<panelsim::Rs485Personality>(), panelsim::FaultPlan{},
            clock);
        panels[static_cast<std::size_t>(panel)].Com = com;
        poller->assignPorts(monitor::AssignPortSlots(panels));
        return *sim.panel;
    }
    panelsim::SimulatedPanel& panelOn(int com) { return *sims_.at(com).panel; }
    SimulatedLine& lineOf(int com) { return *sims_.at(com).line; }

    void ticks(int count) {
        for (int i = 0; i < count; ++i) {
            poller->tick();
            ++ticked;
            clock.advance(tick);
        }
    }
    template <typename Done>
    int ticksUntil(Done done, int limit = 5000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            ticks(1);
        }
        return -1;
    }
    // Raises or clears a condition on the panel now, between two ticks;
    // false when that changed nothing.
    bool set(int com, panelsim::Condition condition, int index, bool raised = true) {
        return panelsim::SetCondition(panelOn(com).state(), condition, index, raised,
                                      clock.currentDateTime());
    }

    struct Alert {
        int panel;
        monitor::NewEventFlags events;
        int tick;  // ticks done before the one that brought it
        Clock::TimePoint at;
    };

    const Clock::Duration tick;
    Clock::Duration archiveEvery = std::chrono::seconds(4);
    VirtualClock clock;
    monitor::Panels panels;
    monitor::ProgramFlag flags;
    RecordingArchive archive;
    std::vector<Alert> alerts;
    int ticked = 0;

private:
    struct Sim {
        std::unique_ptr<panelsim::SimulatedPanel> panel;
        SimulatedLine* line = nullptr;
    };
    std::map<int, Sim> sims_;  // outlives the poller's ports

public:
    std::unique_ptr<monitor::Poller> poller;
};

}  // namespace talvo::test
