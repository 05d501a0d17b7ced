#include "common/monitor/session/MonitorSession.h"

#include "common/link/NetworkPort.h"
#include "common/link/PortMapping.h"

#include <cassert>

namespace talvo::monitor {

MonitorSession::MonitorSession(MonitorSessionSetup setup, MonitorListener& listener)
    : setup_(std::move(setup)),
      listener_(listener),
      writer_(ArchiveFile::inProgramFolder(setup_.programFolder), *setup_.clock),
      sink_(writer_, [this](const LogRecord& record) { listener_.archived(record); }) {
    assert(setup_.clock != nullptr);
    if (setup_.state) {
        state_ = *std::move(setup_.state);
        setup_.state.reset();
    } else {
        LoadedState loaded = LoadState(setup_.programFolder);
        state_ = std::move(loaded.state);
        loadNotices_ = std::move(loaded.notices);
    }
    reported_.fill(PortCondition::Unknown);

    PollerSetup poll;
    poll.clock = setup_.clock;
    poll.opener = setup_.opener;
    poll.settingsKeys = setup_.settingsKeys;
    poll.archive = &sink_;
    poll.tick = setup_.tick;
    poll.archiveEvery = setup_.archiveEveryTicks > 0
                            ? std::chrono::milliseconds(200) * (setup_.archiveEveryTicks + 1)
                            : setup_.archiveEvery;
    poll.onNewEvents = [this](int panel, const NewEventFlags& events) {
        listener_.newEvents(panel, events);
    };
    poll.onTreeColourChanged = [this](int panel) { listener_.treeColourChanged(panel); };
    poller_ = std::make_unique<Poller>(state_.panels, state_.flags, std::move(poll));
    reassignPorts();
}

void MonitorSession::reassignPorts() {
    ports_ = AssignPortSlots(state_.panels);
    poller_->assignPorts(ports_);
}

void MonitorSession::tick() {
    poller_->tick();
    reportConditions();
    for (const PollNotice& notice : poller_->takeNotices()) {
        // Changes of condition were reported above, each with its text.
        if (!TellsCondition(notice.text)) listener_.notice(notice);
    }
    for (const ArchiveNotice& notice : writer_.takeNotices()) listener_.archiveNotice(notice);
}

void MonitorSession::reportConditions() {
    for (int port = 0; port < kPortCount; ++port) {
        const PollSlot& slot = poller_->slot(port);
        PortCondition& reported = reported_[static_cast<std::size_t>(port)];
        if (slot.condition == reported || slot.condition == PortCondition::Unknown) continue;
        const PortCondition before = std::exchange(reported, slot.condition);
        // Why the port did not open, in the system's words; for a device
        // server, also why its connection went, with its address.
        QString reason =
            slot.comm.openFailure != link::OpenFailure::None ? slot.comm.lastError : QString();
        if (reason.isEmpty() && slot.condition == PortCondition::Unplugged) {
            const QString address = networkAddressOf(port + 1);
            if (!address.isEmpty()) reason = slot.lostReason.isEmpty() ? address : slot.lostReason;
        }
        listener_.linkChanged(port + 1, slot.panel, before, slot.condition, reason);
    }
}

QString MonitorSession::networkAddressOf(int port) const {
    const QString name =
        link::DevicePathForPort(port, LayeredSettings(setup_.settingsKeys)).trimmed();
    return link::IsNetworkPortName(name) ? name : QString();
}

void MonitorSession::archiveWrittenElsewhere() {
    // A scan that fails now is made again before the next append.
    (void)writer_.rescan();
}

void MonitorSession::backgroundArchivingSwitchedOn() {
    poller_->restartBackgroundArchiving();
    (void)writer_.rescan();  // a scan that fails now is made again before the next append
}

std::optional<QString> MonitorSession::save() { return SaveState(setup_.programFolder, state_); }

}  // namespace talvo::monitor
