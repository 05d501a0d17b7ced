#pragma once

#include "common/link/SerialPort.h"
#include "common/monitor/MonitorRecords.h"
#include "common/monitor/PortSlots.h"
#include "common/monitor/poll/CommandBuffer.h"
#include "common/monitor/poll/LogCursor.h"
#include "common/monitor/poll/NewRecordSink.h"
#include "common/monitor/poll/PanelStatus.h"
#include "common/monitor/poll/PollFrames.h"
#include "common/monitor/poll/PollNotice.h"
#include "common/monitor/poll/PortCondition.h"
#include "common/monitor/poll/PortState.h"
#include "common/platform/Clock.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace talvo::monitor {

// The pace of the polling timer. Every exchange takes two ticks at least
// (the request, then its reply on a later tick), so a short tick is what
// lets a status read fit between the steps of a log or command sequence
// and still come round within half a second.
inline constexpr Clock::Duration kPollTick = std::chrono::milliseconds(100);
// A status exchange starts at most this often, whatever the tick.
inline constexpr Clock::Duration kStatusPeriod = std::chrono::milliseconds(400);
inline constexpr Clock::Duration kArchivePeriod = std::chrono::seconds(30);

// How the poller reaches its ports and where it hands what it reads.
struct PollerSetup {
    Clock* clock = nullptr;            // measures the reopen interval; required
    Clock::Duration tick = kPollTick;  // how often tick() is called
    // How a port is opened; empty: the POSIX device behind COMn, looked up
    // under `settingsKeys`.
    link::CommDeviceOpener opener;
    SettingsKeys settingsKeys;
    // Whether opening COM`port` may take long, and so runs off the polling
    // thread; empty: the ports the settings put on a device server, whose
    // connection may wait seconds for a host that does not answer.
    std::function<bool(int port)> opensInBackground;
    NewRecordSink* archive = nullptr;  // none: no background archiving
    // Time between two background passes of a panel.
    Clock::Duration archiveEvery = kArchivePeriod;
    // Called with the new events of each good status reply that has some.
    std::function<void(int panel, const NewEventFlags&)> onNewEvents;
    // Called when a panel's colour in the tree may have changed: a status
    // reply that changes it, or a link fault marked on the panel.
    std::function<void(int panel)> onTreeColourChanged;
};

// An open running off the polling thread, and what it found. The thread
// writes the result before `done`; the poller reads it after joining.
struct PendingOpen {
    std::atomic<bool> done{false};
    std::unique_ptr<link::CommDevice> device;
    QString reason;
    link::OpenFailure failure = link::OpenFailure::None;
    link::Rs485Mode rs485;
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
    int failedOpens = 0;  // opens failed in a row, for a device server's back-off
    // An open under way off the polling thread: the slot stays unopened
    // until a later tick finds it done. `openEpoch` moves on when the slot's
    // panel or port changes, so a result started before is not taken.
    std::shared_ptr<PendingOpen> pendingOpen;
    std::thread openThread;
    int pendingEpoch = 0;
    int openEpoch = 0;
    QString lostReason;                    // the device's words when its line was lost
    std::optional<PanelCommand> inFlight;  // the command being sent
    // Status reads go between the steps of a log or command sequence: the
    // state the slot goes back to once the status exchange is over.
    PortState resume = PortState::Idle;
    std::int64_t lastStatusTick = -1'000'000;  // when the last status request went out
    bool statusLast = false;                   // the last request sent was a status read
    bool statusAgain = false;                  // a damaged status reply: ask again at once
    int damagedReplies = 0;                    // damaged status replies in a row
    bool archiveDue = false;                   // a background pass waits for the slot
};

// The RS-485 polling engine: eight port slots, each stepped once per tick
// of the polling timer. Nothing waits: a reply is read only once it is
// complete, and a missing one is noticed by counting ticks. A slot busy
// with a log or command sequence still reads the panel's status between
// its steps, so a new alarm is never held up by them.
class Poller {
public:
    static constexpr int kMaxLogEchoFailures = 6;
    static constexpr int kMaxReReads = 5;
    static constexpr int kMaxUnservedRequests = 3;
    // Damaged status replies in a row that count as a lost link.
    static constexpr int kMaxDamagedReplies = 3;
    static constexpr Clock::Duration kReopenInterval = std::chrono::seconds(2);
    // A port on a device server that cannot be reached is tried less and
    // less often, up to this: each attempt may wait for the connection.
    static constexpr Clock::Duration kMaxNetworkReopenInterval = std::chrono::seconds(32);

    Poller(const Panels& panels, ProgramFlag& flags, PollerSetup setup);
    ~Poller();
    Poller(const Poller&) = delete;
    Poller& operator=(const Poller&) = delete;

    // Hands out the ports: a slot whose panel changed closes its port and
    // starts over, a slot left without a panel closes it for good, and a
    // slot that keeps its panel goes on as it was.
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
    // Background archiving was switched back on: each panel's next pass
    // reads its whole ring again (LastArchived := 255) against a fresh scan
    // of the archive, so events archived meanwhile by nobody are caught up.
    void restartBackgroundArchiving();

    [[nodiscard]] const PollSlot& slot(int index) const;
    [[nodiscard]] const PanelStatus& status(int panel) const;
    [[nodiscard]] const LogCursor& cursor(int panel) const;
    [[nodiscard]] const CommandBuffer& commands() const { return commands_; }
    [[nodiscard]] const NewEventFlags& lastNewEvents() const { return newEvents_; }
    [[nodiscard]] const std::optional<EventRecord>& lastRecord() const { return lastRecord_; }
    // The record the foreground read has ready for the viewer, once.
    [[nodiscard]] std::optional<EventRecord> takeShownRecord(int panel);
    [[nodiscard]] std::vector<PollNotice> takeNotices() { return std::exchange(notices_, {}); }
    [[nodiscard]] Clock::Duration tickPeriod() const { return setup_.tick; }

private:
    void step(int index);
    void stepOpen(PollSlot& slot);
    [[nodiscard]] bool opensInBackground(const PollSlot& slot) const;
    void startBackgroundOpen(PollSlot& slot);
    // Takes the result of a background open once it is done.
    void takeBackgroundOpen(PollSlot& slot);
    void opened(PollSlot& slot, bool success);
    [[nodiscard]] static bool isNetworkPort(const link::TComm& comm);
    void stepIdle(PollSlot& slot);
    void startArchivePass(PollSlot& slot);
    void sendStatus(PollSlot& slot);
    [[nodiscard]] bool statusBetweenSteps(const PollSlot& slot) const;
    [[nodiscard]] int ticksOf(Clock::Duration duration) const;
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
    // When a port that did not open is tried again.
    [[nodiscard]] Clock::Duration reopenDelay(const PollSlot& slot) const;
    void noReply(PollSlot& slot);
    // Marks the slot's panel with a link fault; a new mark recolours it.
    void markLinkFault(const PollSlot& slot);
    void treeColourChanged(int panel) const;
    void damagedStatus(PollSlot& slot);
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
    std::int64_t tick_ = 0;
    int archiveCountdown_ = 0;
    std::array<bool, kPanelCount> restartArchive_{};
    std::vector<PollNotice> notices_;
};

}  // namespace talvo::monitor
