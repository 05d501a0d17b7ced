#pragma once

#include "monitor/engine/MailInfoFile.h"
#include "monitor/engine/MonitorState.h"
#include "monitor/engine/poll/PanelStatus.h"
#include "monitor/ui/logic/MonitorTexts.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace talvo::monitor {

// How bad an alert is; the order is the order of severity.
enum class AlertLevel { None, Fault, PreAlarm, Alarm };

// Event index 0..23 zone alarm, 24..47 pre-alarm, 48..71 zone fault,
// 72..79 general faults.
[[nodiscard]] AlertLevel LevelOfEvent(int eventIndex);
[[nodiscard]] QString EventName(const MonitorTexts& texts, int eventIndex);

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
    int firstEvent = -1;
    AlertLevel level = AlertLevel::None;
    QString panelName;
    QString firstEventName;
    QStringList memo;  // per event: "<panel> - <event>:", its procedure, a blank line
    std::array<QStringList, kDestinationCount> mailBodies;

    [[nodiscard]] bool empty() const { return firstEvent < 0; }
};

[[nodiscard]] AlertContent BuildAlert(int panel, const NewEventFlags& events,
                                      const MonitorState& state, const MonitorTexts& texts);

}  // namespace talvo::monitor
