#pragma once

#include "common/link/SerialPort.h"
#include "common/platform/Clock.h"
#include "monitor/engine/MonitorRecords.h"
#include "monitor/engine/PortSlots.h"
#include "monitor/engine/poll/CommandBuffer.h"
#include "monitor/engine/poll/LogCursor.h"
#include "monitor/engine/poll/NewRecordSink.h"
#include "monitor/engine/poll/PanelStatus.h"
#include "monitor/engine/poll/PollFrames.h"
#include "monitor/engine/poll/PollNotice.h"
#include "monitor/engine/poll/PortCondition.h"
#include "monitor/engine/poll/PortState.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace talvo::monitor {

// How the poller reaches its ports and where it hands what it reads.
struct PollerSetup {
    Clock* clock = nullptr;  // measures the reopen interval; required
    // How a port is opened; empty: the POSIX device behind COMn, looked up
    // under `settingsKeys`.
    link::CommDeviceOpener opener;
    SettingsKeys settingsKeys;
    NewRecordSink* archive = nullptr;  // none: no background archiving
    // Ticks between two background passes, less one (the panel's pace:
    // one tick in 151, about every 30 s).
    int archiveEveryTicks = 150;
    // Called with the new events of each good status reply that has some.
    std::function<void(int panel, const NewEventFlags&)> onNewEvents;
};

// One port slot: the port, its panel and where its exchange stands.
struct PollSlot {
    PortState state = PortState::NoPanel;
    int countdown = 0;  // ticks left before the awaited reply counts as missing
    int expected = 0;   // bytes the awaited reply holds
    int panel = kNoPanel;
    bool ok = false;  // the last exchange succeeded
    PortCondition condition = PortCondition::Unknown;
    link::TComm comm;
    link::FrameHeader replyHeader{};  // the reply must echo it byte for byte
    int errorCount = 0;               // failed log echoes since the last good record
    int retryCount = 0;               // re-reads of the current record request
    int unservedRequests = 0;         // record requests the panel did not serve
    Clock::TimePoint nextOpen{};
    std::optional<PanelCommand> inFlight;  // the command being sent
};

// The RS-485 polling engine: eight port slots, each stepped once per tick
// of the 200 ms timer. Nothing waits: a reply is read only once it is
// complete, and a missing one is noticed by counting ticks.
class Poller {
public:
    static constexpr int kMaxLogEchoFailures = 6;
    static constexpr int kMaxReReads = 5;
    static constexpr int kMaxUnservedRequests = 3;
    static constexpr Clock::Duration kReopenInterval = std::chrono::seconds(2);

    Poller(const Panels& panels, ProgramFlag& flags, PollerSetup setup);
    ~Poller();
    Poller(const Poller&) = delete;
    Poller& operator=(const Poller&) = delete;

    // Hands out the ports: a slot whose panel changed closes its port and
    // starts over, a slot left without a panel closes it for good, and every
    // slot with a panel is reopened.
    void assignPorts(const PortAssignment& assignment);
    void tick();

    void reopen(int slot);
    // The viewer asks for the panel's whole ring, oldest first.
    void requestForegroundRead(int panel);
    // The viewer closes: its read stops, and a port still in the middle of
    // it is opened afresh so no half exchange is left on the line.
    void endForegroundRead(int panel);
    // Keys and evacuation for `panel`; commands waiting for another panel
    // are dropped, with a notice.
    void pressKeys(int panel, const KeyBytes& keys);
    void requestEvacuation(int panel);

    [[nodiscard]] const PollSlot& slot(int index) const;
    [[nodiscard]] const PanelStatus& status(int panel) const;
    [[nodiscard]] const LogCursor& cursor(int panel) const;
    [[nodiscard]] const CommandBuffer& commands() const { return commands_; }
    [[nodiscard]] const NewEventFlags& lastNewEvents() const { return newEvents_; }
    [[nodiscard]] const std::optional<EventRecord>& lastRecord() const { return lastRecord_; }
    // The record the foreground read has ready for the viewer, once.
    [[nodiscard]] std::optional<EventRecord> takeShownRecord(int panel);
    [[nodiscard]] std::vector<PollNotice> takeNotices() { return std::exchange(notices_, {}); }

private:
    void step(int index);
    void stepOpen(PollSlot& slot);
    void stepIdle(PollSlot& slot);
    void stepStatusReply(PollSlot& slot, int waiting);
    void stepCommand(PollSlot& slot, int waiting);
    void stepLog(PollSlot& slot, int waiting);
    void acceptRecord(PollSlot& slot, bool foreground, const EventRecord& record);
    void retryRecord(PollSlot& slot, bool foreground);
    void endLogPass(PollSlot& slot, bool foreground);

    void send(PollSlot& slot, const PollRequest& request);
    // Reads the awaited reply once it is complete; counts the tick down while
    // it is not. Sets `timedOut` when the countdown ran out.
    std::optional<std::vector<std::uint8_t>> awaitReply(PollSlot& slot, int waiting,
                                                        bool& timedOut);
    void portLost(PollSlot& slot);
    void noReply(PollSlot& slot);
    void failCommand(PollSlot& slot, int text);
    void setCondition(PollSlot& slot, PortCondition condition);
    void notify(const PollSlot& slot, int panel, int text);
    [[nodiscard]] int indexOf(const PollSlot& slot) const;

    const Panels& panels_;
    ProgramFlag& flags_;
    PollerSetup setup_;
    std::array<PollSlot, kPortCount> slots_;
    std::array<PanelStatus, kPanelCount> status_{};
    std::array<LogCursor, kPanelCount> cursors_{};
    std::array<std::optional<EventRecord>, kPanelCount> shown_{};
    CommandBuffer commands_;
    NewEventFlags newEvents_{};
    std::optional<EventRecord> lastRecord_;
    int archiveCountdown_ = 0;
    std::vector<PollNotice> notices_;
};

}  // namespace talvo::monitor
