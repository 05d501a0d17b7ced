#include "monitor/ui/logic/AlertContent.h"

namespace talvo::monitor {

namespace {

const QString kBlockStart = QStringLiteral("+++++");
const QString kBlockEnd = QStringLiteral("-----");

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

AlertContent BuildAlert(int panel, const NewEventFlags& events, const MonitorState& state,
                        const MonitorTexts& texts) {
    AlertContent alert;
    if (panel < 0 || panel >= kPanelCount) return alert;
    alert.panel = panel;
    alert.panelName = state.panels[static_cast<std::size_t>(panel)].Name;
    for (int b = 0; b < kNewEventBytes; ++b) {
        for (int i = 0; i < 8; ++i) {
            if (!(events[static_cast<std::size_t>(b)] & (1u << i))) continue;
            const int e = 8 * b + i;
            const QString name = EventName(texts, e);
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
    return alert;
}

}  // namespace talvo::monitor
