#include "panelsim/ControlCommand.h"

#include "panelsim/PanelState.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>

namespace talvo::panelsim {

namespace {

struct NamedBit {
    const char* name;
    int bit;
};

// Names of the general fault bits; bits 4 and 7 are the second halves of
// the supply and NAC pairs, reachable by number.
constexpr std::array<NamedBit, 6> kGeneralNames{{
    {"mains", 0},
    {"sounder", 1},
    {"earth", 2},
    {"supply", 3},
    {"battery", 5},
    {"nac", 6},
}};

std::optional<Condition> conditionNamed(const QString& word) {
    if (word == QLatin1String("alarm")) return Condition::Alarm;
    if (word == QLatin1String("prealarm")) return Condition::PreAlarm;
    if (word == QLatin1String("fault")) return Condition::ZoneFault;
    if (word == QLatin1String("general")) return Condition::GeneralFault;
    return std::nullopt;
}

std::optional<int> indexOf(Condition condition, const QString& word) {
    bool ok = false;
    const int number = word.toInt(&ok);
    if (ok) return number;
    if (condition != Condition::GeneralFault) return std::nullopt;
    for (const NamedBit& named : kGeneralNames)
        if (word == QLatin1String(named.name)) return named.bit;
    return std::nullopt;
}

}  // namespace

ParsedControlLine ParseControlLine(const QString& rawLine, int panelCount) {
    ParsedControlLine result;
    QString line = rawLine.trimmed().toLower();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) return result;
    auto fail = [&](const QString& why) {
        result.error = QStringLiteral("'%1': %2").arg(rawLine.trimmed(), why);
        return result;
    };
    ControlCommand command;
    static const QRegularExpression prefix(QStringLiteral("^p(\\d+)\\s*:\\s*"));
    if (const QRegularExpressionMatch match = prefix.match(line); match.hasMatch()) {
        command.panel = match.captured(1).toInt() - 1;
        if (command.panel < 0 || command.panel >= panelCount)
            return fail(QStringLiteral("there is no panel %1 (1 to %2)")
                            .arg(command.panel + 1)
                            .arg(panelCount));
        line = line.mid(match.capturedLength());
    }
    QStringList words = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (!words.isEmpty() && words.front() == QLatin1String("clear")) {
        command.raise = false;
        words.removeFirst();
    }
    const auto usage = QStringLiteral(
        "expected [pK:][clear] alarm|prealarm|fault ZONE or [pK:][clear] general BIT");
    if (words.size() != 2) return fail(usage);
    const std::optional<Condition> condition = conditionNamed(words[0]);
    if (!condition) return fail(usage);
    command.condition = *condition;
    const std::optional<int> index = indexOf(command.condition, words[1]);
    if (!index || !PanelConditions::ValidIndex(command.condition, *index))
        return fail(command.condition == Condition::GeneralFault
                        ? QStringLiteral("a general fault is a bit 0-7 or a name: mains, "
                                         "sounder, earth, supply, battery, nac")
                        : QStringLiteral("a zone is 1 to %1").arg(kStatusZones));
    command.index = *index;
    result.command = command;
    return result;
}

bool ApplyControlCommand(const ControlCommand& command, PanelState& state,
                         const QDateTime& hostTime) {
    return SetCondition(state, command.condition, command.index, command.raise,
                        hostTime.addSecs(state.clockOffsetSeconds));
}

std::optional<ControlScript> ControlScript::Parse(const QString& text, int panelCount,
                                                  QString* error) {
    ControlScript script;
    const QStringList lines = text.split(QLatin1Char('\n'));
    static const QRegularExpression timed(QStringLiteral("^\\s*(\\d+)\\s+(.*)$"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        auto fail = [&](const QString& why) {
            if (error) *error = QStringLiteral("script line %1: %2").arg(i + 1).arg(why);
            return std::nullopt;
        };
        const QRegularExpressionMatch match = timed.match(line);
        bool ok = false;
        const qlonglong at = match.hasMatch() ? match.captured(1).toLongLong(&ok) : 0;
        if (!ok) return fail(QStringLiteral("expected MS COMMAND, MS in milliseconds from start"));
        const ParsedControlLine parsed = ParseControlLine(match.captured(2), panelCount);
        if (!parsed.command)
            return fail(parsed.error.isEmpty() ? QStringLiteral("no command") : parsed.error);
        script.steps_.push_back({Clock::Duration(at), *parsed.command});
    }
    std::stable_sort(script.steps_.begin(), script.steps_.end(),
                     [](const Step& a, const Step& b) { return a.at < b.at; });
    return script;
}

std::vector<ControlCommand> ControlScript::takeDue(Clock::TimePoint now) {
    std::vector<ControlCommand> due;
    while (next_ < steps_.size() && start_ + steps_[next_].at <= now)
        due.push_back(steps_[next_++].command);
    return due;
}

std::optional<Clock::TimePoint> ControlScript::nextDue() const {
    if (next_ >= steps_.size()) return std::nullopt;
    return start_ + steps_[next_].at;
}

}  // namespace talvo::panelsim
