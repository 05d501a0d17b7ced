#pragma once

#include "common/link/SerialPort.h"
#include "common/monitor/MonitorState.h"
#include "common/monitor/PortSlots.h"
#include "common/monitor/archive/ArchiveRecordSink.h"
#include "common/monitor/archive/ArchiveWriter.h"
#include "common/monitor/poll/Poller.h"
#include "common/platform/Clock.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>

namespace talvo::monitor {

// What a running monitor has to tell, as it happens.
class MonitorListener {
public:
    virtual ~MonitorListener() = default;
    // A port slot's condition changed (`port` 1..8, `panel` 0..7); `reason`
    // says why the port did not open, when it did not, and for a port on a
    // device server why its connection was lost. Every change comes
    // here, a panel's first answer too: IsNews(before, after) says which
    // ones the operator is to hear of.
    virtual void linkChanged(int port, int panel, PortCondition before, PortCondition after,
                             const QString& reason) = 0;
    // A status reply brought new events (bits 0..79, see AlertEvents.h),
    // all of one reply together.
    virtual void newEvents(int panel, const NewEventFlags& events) = 0;
    // The panel's colour in the tree may have changed (a status reply, a
    // link fault); called during tick(), possibly more than once.
    virtual void treeColourChanged(int panel) = 0;
    // Background archiving wrote `record` to Data\Logger.Dat.
    virtual void archived(const LogRecord& record) = 0;
    // A notice of the poller other than a change of condition.
    virtual void notice(const PollNotice& notice) = 0;
    // Background archiving could not write (each failed write), or found
    // future-dated records in the archive.
    virtual void archiveNotice(const ArchiveNotice& notice) = 0;
};

struct MonitorSessionSetup {
    QString programFolder;
    Clock* clock = nullptr;  // required
    // How a port is opened; empty: the device behind COMn (`settingsKeys`).
    link::CommDeviceOpener opener;
    SettingsKeys settingsKeys;
    Clock::Duration tick = kPollTick;  // how often tick() is called
    // Time between two background passes of a panel.
    Clock::Duration archiveEvery = kArchivePeriod;
    // The same in the old unit, 200 ms steps less one (150: 30 s); when
    // above 0 it is taken instead of `archiveEvery`.
    int archiveEveryTicks = 0;
    // The state as the program already loaded it; none: loaded from
    // `programFolder` by the session.
    std::optional<MonitorState> state;
};

// One monitor over a program folder: loads its state, hands the ports out
// as the panels' `Com` say, polls on each tick(), archives in the
// background when the state asks for it, and saves. It never changes a
// panel's `Com` of its own accord, so a save keeps every port.
class MonitorSession {
public:
    MonitorSession(MonitorSessionSetup setup, MonitorListener& listener);
    MonitorSession(const MonitorSession&) = delete;
    MonitorSession& operator=(const MonitorSession&) = delete;

    // What loading the state had to say (damaged files kept aside).
    [[nodiscard]] const std::vector<StateNotice>& loadNotices() const { return loadNotices_; }
    [[nodiscard]] const MonitorState& state() const { return state_; }
    [[nodiscard]] const PortAssignment& ports() const { return ports_; }
    [[nodiscard]] const Poller& poller() const { return *poller_; }
    // The device server's address behind COM`port` (1..8), as the settings
    // name it; empty for a local port.
    [[nodiscard]] QString networkAddressOf(int port) const;
    // The windows change the selections and settings and give the poller
    // their keys and log reads; the session stays the one owner.
    [[nodiscard]] MonitorState& state() { return state_; }
    [[nodiscard]] Poller& poller() { return *poller_; }
    // Hands the ports out again after the panels' `Com` changed.
    void reassignPorts();
    // Another writer (the log viewer) appended to the archive: background
    // archiving takes what the archive now holds as archived, so that a
    // record the viewer stored is not written a second time.
    void archiveWrittenElsewhere();
    // The settings switched background archiving back on: every panel's
    // LastArchived := 255 and the archive is scanned again before its next
    // pass, so that what the rings hold and the archive lacks is caught up.
    void backgroundArchivingSwitchedOn();

    // One step of the polling timer (every `tick`), then what it brought to
    // the listener.
    void tick();
    // Writes the state back; the reason when a file could not be written.
    [[nodiscard]] std::optional<QString> save();

private:
    void reportConditions();

    MonitorSessionSetup setup_;
    MonitorListener& listener_;
    MonitorState state_;
    std::vector<StateNotice> loadNotices_;
    PortAssignment ports_;
    ArchiveWriter writer_;
    ArchiveRecordSink sink_;
    std::unique_ptr<Poller> poller_;
    std::array<PortCondition, kPortCount> reported_{};
};

}  // namespace talvo::monitor
