#pragma once

#include "common/monitor/MailInfoFile.h"
#include "common/monitor/MonitorState.h"
#include "common/monitor/MonitorText.h"
#include "common/monitor/poll/PanelStatus.h"
#include "common/monitor/poll/PortCondition.h"
#include "monitor/ui/logic/MonitorTexts.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace talvo::monitor {

// How bad an alert or a panel's condition is; later is worse, so the
// most serious wins a comparison. No event brings Extinguishing yet: a
// panel shows it only through its status (valve or pre-extinguishing
// active).
enum class AlertLevel { None, Other, LinkLost, Fault, Extinguishing, PreAlarm, Alarm };

// Event index 0..23 zone alarm, 24..47 pre-alarm, 48..71 zone fault,
// 72..79 general faults.
[[nodiscard]] AlertLevel LevelOfEvent(int eventIndex);
[[nodiscard]] QString EventName(const MonitorTexts& texts, int eventIndex);
// The event's name with the zone's description beside a zone event
// ("Zone alarm 7 (Kitchen)"), unless the description is empty or only
// the default one.
[[nodiscard]] QString DescribedEventName(const MonitorTexts& texts, const MonitoredPanel& panel,
                                         int eventIndex);
// The name of a level for the operator ("Alarm", "Link lost").
[[nodiscard]] QString LevelName(const MonitorTexts& texts, AlertLevel level);
// What failed when a panel stops answering ("no reply from the panel");
// empty for a condition that is no loss of the link.
[[nodiscard]] QString LinkFailureName(const MonitorTexts& texts, PortCondition condition);
// Whether the panel on a port in this condition is not watched any more.
[[nodiscard]] bool LinkLost(PortCondition condition);

// The key of a procedure block: panel, then event index + 1 with at least
// two digits, padded to four characters ("0312").
[[nodiscard]] QString ProcedureKey(int panel, int eventIndex);
// The lines of the block with `key`: from its start line to its end line,
// or to the next start line when the end line is missing. Nothing when
// there is no such block.
[[nodiscard]] std::optional<QStringList> FindProcedure(const QStringList& procedures,
                                                       const QString& key);
// The lines that open and close the block with `key`.
[[nodiscard]] QString ProcedureStartLine(const QString& key);
[[nodiscard]] QString ProcedureEndLine(const QString& key);
// Removes every block with `key`, as far as FindProcedure reads it, with
// its start and end lines.
void RemoveProcedureBlocks(QStringList& procedures, const QString& key);

// What an alert for one panel shows and sends.
struct AlertContent {
    int panel = -1;
    int firstEvent = -1;  // -1 for an alert that is no panel event (a lost link)
    AlertLevel level = AlertLevel::None;
    QString panelName;
    QString firstEventName;
    QStringList memo;  // per event: "<panel> - <event>:", its procedure, a blank line
    std::array<QStringList, kDestinationCount> mailBodies;
    // The mail's subject: level, panel, first event and the panel's clock.
    QString subject;

    [[nodiscard]] bool empty() const { return level == AlertLevel::None; }
};

// The alert of the new events of one status reply. The level is the most
// serious of the events; the first event named is the first of that
// level. With `status` the subject carries the panel's clock.
[[nodiscard]] AlertContent BuildAlert(int panel, const NewEventFlags& events,
                                      const MonitorState& state, const MonitorTexts& texts,
                                      const PanelStatus* status = nullptr);

// The alert of a panel that stopped answering on COM`port`: mailed to
// every destination flagged for any fault event of the panel. A port on a
// device server names its `networkAddress`.
[[nodiscard]] AlertContent BuildLinkLostAlert(int panel, int port, PortCondition condition,
                                              const MonitorState& state, const MonitorTexts& texts,
                                              const QString& networkAddress = {});
// What failed on the link, in words; on a device server with its address.
[[nodiscard]] QString LinkFailureText(const MonitorTexts& texts, PortCondition condition,
                                      const QString& networkAddress);

// The alerts not yet acknowledged, the most serious first; alerts of one
// level keep the order they came in.
template <typename Entry>
class AlertQueue {
public:
    static constexpr std::size_t kLimit = 200;

    // Returns where `entry` went (0: it is now the most serious).
    std::size_t add(Entry entry, AlertLevel level) {
        std::size_t at = 0;
        while (at < levels_.size() && levels_[at] >= level) ++at;
        entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
        levels_.insert(levels_.begin() + static_cast<std::ptrdiff_t>(at), level);
        // A flood must not grow without end: the least serious, newest go.
        if (entries_.size() > kLimit) {
            entries_.pop_back();
            levels_.pop_back();
        }
        return at;
    }
    void clear() {
        entries_.clear();
        levels_.clear();
    }
    [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }
    [[nodiscard]] bool empty() const { return entries_.empty(); }
    [[nodiscard]] std::size_t size() const { return entries_.size(); }

private:
    std::vector<Entry> entries_;
    std::vector<AlertLevel> levels_;
};

// The worst condition a panel's status shows now.
[[nodiscard]] AlertLevel LevelOfStatus(const PanelStatus& status);

// What the tray knows of one panel.
struct PanelWatch {
    bool watched = false;  // a port slot polls it
    PanelStatus status{};
    PortCondition link = PortCondition::Unknown;
};

// The worst current condition of the watched panels and, for the tray's
// tooltip, one line per panel not at rest ("Office: alarm, fault").
struct TrayCondition {
    AlertLevel worst = AlertLevel::None;
    QStringList lines;

    friend bool operator==(const TrayCondition&, const TrayCondition&) = default;
};
[[nodiscard]] TrayCondition SummariseConditions(const std::array<PanelWatch, kPanelCount>& panels,
                                                const MonitorState& state,
                                                const MonitorTexts& texts);

}  // namespace talvo::monitor
