#pragma once

#include "tests/common/monitor/poll/FakeRs485Panel.h"

#include "common/monitor/PortSlots.h"
#include "common/monitor/poll/Poller.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace talvo::test {

// Records what the background pass hands to the archive.
class RecordingArchive final : public monitor::NewRecordSink {
public:
    std::array<std::optional<QDateTime>, monitor::kPanelCount> newestArchived() override {
        ++scans;
        return newest;
    }
    bool append(int panel, const monitor::EventRecord& record) override {
        if (refuse) return false;
        appended.emplace_back(panel, record);
        return true;
    }

    std::array<std::optional<QDateTime>, monitor::kPanelCount> newest{};
    std::vector<std::pair<int, monitor::EventRecord>> appended;
    int scans = 0;
    bool refuse = false;
};

// Where a slot's sequence stands: a status read put between two of its
// steps does not count as leaving it.
inline monitor::PortState ActivityOf(const monitor::PollSlot& slot) {
    return slot.state == monitor::PortState::AwaitStatus ? slot.resume : slot.state;
}
inline bool InBackgroundPass(const monitor::PollSlot& slot) {
    const int state = static_cast<int>(ActivityOf(slot));
    return state >= static_cast<int>(monitor::PortState::BgRequest) &&
           state <= static_cast<int>(monitor::PortState::BgAwaitRecord);
}
inline bool InForegroundRead(const monitor::PollSlot& slot) {
    const int state = static_cast<int>(ActivityOf(slot));
    return state >= static_cast<int>(monitor::PortState::FgRequest) &&
           state <= static_cast<int>(monitor::PortState::FgAwaitRecord);
}

// The poller over fake panels, one per port, ticking at the poller's own
// pace in virtual time. Background archiving goes to `archive` unless another sink
// is given.
struct PollFixture {
    explicit PollFixture(monitor::NewRecordSink* sink = nullptr, SettingsKeys settingsKeys = {}) {
        monitor::PollerSetup setup;
        setup.clock = &clock;
        setup.settingsKeys = std::move(settingsKeys);
        setup.archive = sink != nullptr ? sink : &archive;
        setup.opener = [this](link::TComm& port, QString*) {
            if (beforeOpen) beforeOpen(port.portNumber);
            return panelOn(port.portNumber).open(&port.openFailure);
        };
        setup.opensInBackground = [this](int com) { return backgroundPorts.contains(com); };
        setup.onNewEvents = [this](int panel, const monitor::NewEventFlags& events) {
            alerts.emplace_back(panel, events);
        };
        setup.onTreeColourChanged = [this](int panel) { recoloured.push_back(panel); };
        poller = std::make_unique<monitor::Poller>(panels, flags, std::move(setup));
    }

    FakeRs485Panel& panelOn(int com) {
        auto& slot = fakes[com];
        if (!slot) slot = std::make_unique<FakeRs485Panel>(clock);
        return *slot;
    }
    // Puts panel `panel` on COM`com` and hands the ports out again.
    FakeRs485Panel& monitor(int panel, int com) {
        panels[static_cast<std::size_t>(panel)].Com = com;
        poller->assignPorts(monitor::AssignPortSlots(panels));
        return panelOn(com);
    }
    void ticks(int count) {
        for (int i = 0; i < count; ++i) {
            poller->tick();
            clock.advance(tick);
        }
    }
    // The ticks that `duration` takes.
    [[nodiscard]] int ticksIn(Clock::Duration duration) const {
        return static_cast<int>(duration / tick);
    }
    // Ticks until `done` holds, at most `limit` ticks; returns the ticks taken.
    template <typename Done>
    int ticksUntil(Done done, int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            ticks(1);
        }
        return -1;
    }
    [[nodiscard]] std::vector<monitor::PollNotice> notices() {
        auto taken = poller->takeNotices();
        seen.insert(seen.end(), taken.begin(), taken.end());
        return seen;
    }
    [[nodiscard]] int noticesWith(int text) {
        const auto all = notices();
        return static_cast<int>(
            std::count_if(all.begin(), all.end(), [&](const auto& n) { return n.text == text; }));
    }

    const Clock::Duration tick = monitor::kPollTick;
    VirtualClock clock;
    monitor::Panels panels;
    monitor::ProgramFlag flags;
    RecordingArchive archive;
    std::map<int, std::unique_ptr<FakeRs485Panel>> fakes;
    std::vector<std::pair<int, monitor::NewEventFlags>> alerts;
    // The panels whose tree colour the poller said may have changed.
    std::vector<int> recoloured;
    std::vector<monitor::PollNotice> seen;
    // The COM ports opened off the polling thread (none: every open is
    // immediate), and what their opener does first, on that thread.
    std::set<int> backgroundPorts;
    std::function<void(int com)> beforeOpen;
    std::unique_ptr<monitor::Poller> poller;
};

}  // namespace talvo::test
