#include "monitor/ui/logic/AlertContent.h"

#include "monitor/ui/logic/DescriptionLogic.h"
#include "monitor/ui/logic/MimicLogic.h"

#include <algorithm>

namespace talvo::monitor {

namespace {

const QString kBlockStart = QStringLiteral("+++++");
const QString kBlockEnd = QStringLiteral("-----");
// Valve or pre-extinguishing active, in the status byte of either module.
constexpr int kExtinguishingBytes[2] = {36, 38};
constexpr std::uint8_t kExtinguishingActive = 0x03;

// A fault shows in the fault bit, in the general fault byte or as a zone
// in fault (bytes 4..12).
bool FaultPresent(const PanelStatus& status) {
    if (status[status_byte::kFaults] & status_byte::kFaultBit) return true;
    if (status[status_byte::kGeneralFaults] != 0) return true;
    for (int at = status_byte::kZoneFaultGroups[0]; at < status_byte::kZoneFaultGroups[2] + 3; ++at)
        if (status[static_cast<std::size_t>(at)] != 0) return true;
    return false;
}

bool ExtinguishingActive(const PanelStatus& status) {
    for (const int at : kExtinguishingBytes)
        if (status[static_cast<std::size_t>(at)] & kExtinguishingActive) return true;
    return false;
}

bool IsStartLine(const QString& line) {
    return line.size() == 14 && line.startsWith(kBlockStart) && line.endsWith(kBlockStart);
}

}  // namespace

AlertLevel LevelOfEvent(int eventIndex) {
    if (eventIndex < 0 || eventIndex >= kEventCount) return AlertLevel::None;
    if (eventIndex < 24) return AlertLevel::Alarm;
    if (eventIndex < 48) return AlertLevel::PreAlarm;
    return AlertLevel::Fault;
}

QString EventName(const MonitorTexts& texts, int eventIndex) {
    static constexpr int kGeneralTexts[8] = {3012, 3016, 3014, 3008, 3010, 3006, 3018, 3020};
    if (eventIndex < 0 || eventIndex >= kEventCount) return {};
    if (eventIndex >= 72) return texts.text(kGeneralTexts[eventIndex - 72]);
    const int group = eventIndex / 24;
    const int zone = eventIndex % 24 + 1;
    static constexpr int kGroupTexts[3] = {3000, 3057, 188};
    return texts.text(kGroupTexts[group]) + QLatin1Char(' ') + QString::number(zone);
}

QString DescribedEventName(const MonitorTexts& texts, const MonitoredPanel& panel, int eventIndex) {
    const QString name = EventName(texts, eventIndex);
    if (eventIndex < 0 || eventIndex >= 72) return name;
    const int row = eventIndex % 24;
    const QString description = panel.Zone[static_cast<std::size_t>(row)].trimmed();
    // "Zone alarm 7 (Zone  7)" tells nothing more.
    if (description.isEmpty() || description == DescriptionRowName(texts, row)) return name;
    return name + QStringLiteral(" (") + description + QLatin1Char(')');
}

QString LevelName(const MonitorTexts& texts, AlertLevel level) {
    using namespace alert_ui_text;
    switch (level) {
        case AlertLevel::Alarm:
            return texts.text(kAlarm, QStringLiteral("Alarm"));
        case AlertLevel::PreAlarm:
            return texts.text(kPreAlarm, QStringLiteral("Pre-alarm"));
        case AlertLevel::Extinguishing:
            return texts.text(kExtinguishing, QStringLiteral("Extinguishing"));
        case AlertLevel::Fault:
            return texts.text(kFault, QStringLiteral("Fault"));
        case AlertLevel::LinkLost:
            return texts.text(kLinkLost, QStringLiteral("Link lost"));
        case AlertLevel::Other:
        case AlertLevel::None:
            break;
    }
    return texts.text(kOther, QStringLiteral("Notice"));
}

bool LinkLost(PortCondition condition) {
    return condition != PortCondition::Unknown && condition != PortCondition::Answering;
}

QString LinkFailureName(const MonitorTexts& texts, PortCondition condition) {
    using namespace alert_ui_text;
    switch (condition) {
        case PortCondition::Unknown:
        case PortCondition::Answering:
            return {};
        case PortCondition::NoReply:
            return texts.text(kNoReply, QStringLiteral("no reply from the panel"));
        case PortCondition::Unplugged:
            return texts.text(kUnplugged, QStringLiteral("the adapter was unplugged"));
        case PortCondition::PortBusy:
            return texts.text(kPortBusy, QStringLiteral("the port is held by another program"));
        case PortCondition::NoPermission:
            return texts.text(kNoPermission, QStringLiteral("no permission to open the port"));
        case PortCondition::NoRs485Mode:
            return texts.text(kNoRs485Mode, QStringLiteral("the adapter has no RS-485 mode"));
        case PortCondition::CannotOpen:
            break;
    }
    return texts.text(kCannotOpen, QStringLiteral("the port cannot be opened"));
}

QString ProcedureKey(int panel, int eventIndex) {
    const QString key =
        QString::number(panel) + QStringLiteral("%1").arg(eventIndex + 1, 2, 10, QLatin1Char('0'));
    return key.rightJustified(4, QLatin1Char('0'));
}

std::optional<QStringList> FindProcedure(const QStringList& procedures, const QString& key) {
    const QString start = kBlockStart + key + kBlockStart;
    const QString end = kBlockEnd + key + kBlockEnd;
    const qsizetype at = procedures.indexOf(start);
    if (at < 0) return std::nullopt;
    QStringList lines;
    for (qsizetype i = at + 1; i < procedures.size(); ++i) {
        const QString& line = procedures[i];
        // A block whose end line was lost must not run into the next block.
        if (line == end || IsStartLine(line)) break;
        lines.append(line);
    }
    return lines;
}

QString ProcedureStartLine(const QString& key) { return kBlockStart + key + kBlockStart; }

QString ProcedureEndLine(const QString& key) { return kBlockEnd + key + kBlockEnd; }

void RemoveProcedureBlocks(QStringList& procedures, const QString& key) {
    const QString start = ProcedureStartLine(key);
    const QString end = ProcedureEndLine(key);
    for (qsizetype at = procedures.indexOf(start); at >= 0; at = procedures.indexOf(start, at)) {
        qsizetype last = at + 1;
        while (last < procedures.size() && procedures[last] != end &&
               !IsStartLine(procedures[last]))
            ++last;
        // The end line goes with its block; a next block's start stays.
        if (last < procedures.size() && procedures[last] == end) ++last;
        procedures.remove(at, last - at);
    }
}

namespace {

QString Subject(const MonitorTexts& texts, AlertLevel level, const QString& panelName,
                const QString& eventName, const PanelStatus* status) {
    using namespace alert_ui_text;
    const std::optional<QString> clock = status ? PanelClockText(*status) : std::nullopt;
    if (clock)
        return texts.text(kSubject, QStringLiteral("%1: %2, %3 (panel clock %4)"))
            .arg(LevelName(texts, level), panelName, eventName, *clock);
    return texts.text(kSubjectNoClock, QStringLiteral("%1: %2, %3"))
        .arg(LevelName(texts, level), panelName, eventName);
}

}  // namespace

AlertContent BuildAlert(int panel, const NewEventFlags& events, const MonitorState& state,
                        const MonitorTexts& texts, const PanelStatus* status) {
    AlertContent alert;
    if (panel < 0 || panel >= kPanelCount) return alert;
    const MonitoredPanel& monitored = state.panels[static_cast<std::size_t>(panel)];
    alert.panel = panel;
    alert.panelName = monitored.Name;
    for (int b = 0; b < kNewEventBytes; ++b) {
        for (int i = 0; i < 8; ++i) {
            if (!(events[static_cast<std::size_t>(b)] & (1u << i))) continue;
            const int e = 8 * b + i;
            const QString name = DescribedEventName(texts, monitored, e);
            // Events come in order of severity: the first is the worst.
            if (alert.firstEvent < 0) {
                alert.firstEvent = e;
                alert.level = LevelOfEvent(e);
                alert.firstEventName = name;
            }
            alert.memo.append(alert.panelName + QStringLiteral(" - ") + name + QLatin1Char(':'));
            std::array<bool, kDestinationCount> mailed{};
            for (int k = 0; k < kDestinationCount; ++k) {
                mailed[static_cast<std::size_t>(k)] = state.mailFlags.sends(panel, e, k);
                if (mailed[static_cast<std::size_t>(k)])
                    alert.mailBodies[static_cast<std::size_t>(k)].append(name + QLatin1Char(':'));
            }
            if (const auto lines = FindProcedure(state.procedures, ProcedureKey(panel, e))) {
                alert.memo.append(*lines);
                for (int k = 0; k < kDestinationCount; ++k)
                    if (mailed[static_cast<std::size_t>(k)])
                        alert.mailBodies[static_cast<std::size_t>(k)].append(*lines);
            }
            alert.memo.append(QString());
        }
    }
    if (!alert.empty())
        alert.subject = Subject(texts, alert.level, alert.panelName, alert.firstEventName, status);
    return alert;
}

QString LinkFailureText(const MonitorTexts& texts, PortCondition condition,
                        const QString& networkAddress) {
    if (networkAddress.isEmpty() || !LinkLost(condition)) return LinkFailureName(texts, condition);
    // Nothing is unplugged on a device server: its connection is lost.
    if (condition == PortCondition::Unplugged)
        return texts
            .text(alert_ui_text::kDeviceServerLost,
                  QStringLiteral("the connection to the device server %1 was lost"))
            .arg(networkAddress);
    return texts.text(alert_ui_text::kOnDeviceServer, QStringLiteral("%1 (device server %2)"))
        .arg(LinkFailureName(texts, condition), networkAddress);
}

AlertContent BuildLinkLostAlert(int panel, int port, PortCondition condition,
                                const MonitorState& state, const MonitorTexts& texts,
                                const QString& networkAddress) {
    AlertContent alert;
    if (panel < 0 || panel >= kPanelCount || !LinkLost(condition)) return alert;
    alert.panel = panel;
    alert.level = AlertLevel::LinkLost;
    alert.panelName = state.panels[static_cast<std::size_t>(panel)].Name;
    const QString failure = LinkFailureText(texts, condition, networkAddress);
    alert.firstEventName = LevelName(texts, AlertLevel::LinkLost) + QStringLiteral(": ") + failure;
    const QString line =
        texts.text(alert_ui_text::kLinkLostLine, QStringLiteral("%1 (COM%2): link lost, %3"))
            .arg(alert.panelName)
            .arg(port)
            .arg(failure);
    alert.memo = QStringList{line, QString()};
    constexpr int kFirstFaultEvent = 48;
    for (int k = 0; k < kDestinationCount; ++k) {
        bool flagged = false;
        for (int e = kFirstFaultEvent; e < kEventCount && !flagged; ++e)
            flagged = state.mailFlags.sends(panel, e, k);
        if (flagged) alert.mailBodies[static_cast<std::size_t>(k)].append(line);
    }
    alert.subject = Subject(texts, alert.level, alert.panelName, failure, nullptr);
    return alert;
}

AlertLevel LevelOfStatus(const PanelStatus& status) {
    if (status[status_byte::kConditions] & status_byte::kAlarmBit) return AlertLevel::Alarm;
    if (status[status_byte::kConditions] & status_byte::kPreAlarmBit) return AlertLevel::PreAlarm;
    if (ExtinguishingActive(status)) return AlertLevel::Extinguishing;
    if (FaultPresent(status)) return AlertLevel::Fault;
    return AlertLevel::None;
}

TrayCondition SummariseConditions(const std::array<PanelWatch, kPanelCount>& panels,
                                  const MonitorState& state, const MonitorTexts& texts) {
    TrayCondition summary;
    for (int p = 0; p < kPanelCount; ++p) {
        const PanelWatch& watch = panels[static_cast<std::size_t>(p)];
        if (!watch.watched) continue;
        const PanelStatus& status = watch.status;
        QStringList what;
        AlertLevel worst = AlertLevel::None;
        const auto note = [&](bool present, AlertLevel level, const QString& name) {
            if (!present) return;
            what.append(name);
            worst = std::max(worst, level);
        };
        const std::uint8_t conditions = status[status_byte::kConditions];
        note((conditions & status_byte::kAlarmBit) != 0, AlertLevel::Alarm,
             LevelName(texts, AlertLevel::Alarm));
        note((conditions & status_byte::kPreAlarmBit) != 0, AlertLevel::PreAlarm,
             LevelName(texts, AlertLevel::PreAlarm));
        note(ExtinguishingActive(status), AlertLevel::Extinguishing,
             LevelName(texts, AlertLevel::Extinguishing));
        // A lost link marks the fault bits itself: name the loss instead.
        if (LinkLost(watch.link))
            note(true, AlertLevel::LinkLost, LinkFailureName(texts, watch.link));
        else
            note(FaultPresent(status), AlertLevel::Fault, LevelName(texts, AlertLevel::Fault));
        if (what.isEmpty()) continue;
        summary.worst = std::max(summary.worst, worst);
        summary.lines.append(texts.text(alert_ui_text::kConditionLine, QStringLiteral("%1: %2"))
                                 .arg(state.panels[static_cast<std::size_t>(p)].Name,
                                      what.join(QStringLiteral(", "))));
    }
    return summary;
}

}  // namespace talvo::monitor
