#include "panelsim/Faults.h"

#include <QRegularExpression>
#include <QStringList>

#include <array>
#include <utility>

namespace talvo::panelsim {

namespace {

struct KindName {
    const char* name;
    FaultKind kind;
    int defaultArgument;
    int maximumArgument;  // keeps one exchange's fault within what a line could carry
};

constexpr std::array<KindName, 10> kKinds{{
    {"noecho", FaultKind::NoEcho, 0, 0},
    {"wrongecho", FaultKind::WrongEcho, 0, 0},
    {"wrongsum", FaultKind::WrongSum, 0, 0},
    {"dropbyte", FaultKind::DropByte, 0, 0},
    {"delay", FaultKind::Delay, 5000, kMaximumDelayMs},
    {"noise", FaultKind::Noise, 3, kMaximumNoiseBytes},
    {"silent", FaultKind::SilentDevice, 0, 0},
    {"unplug", FaultKind::Unplug, kNoArgument, kMaximumDelayMs},
    {"unserved", FaultKind::Unserved, kNoArgument, kMaximumUnservedReads},
    {"mute", FaultKind::Mute, 0, 0},
}};

const QStringList kDevices{"exp1", "exp2", "ext1", "ext2", "lcd1", "lcd2", "lcd3", "lcd4"};

std::optional<FaultWhen> parseWhen(const QString& text) {
    FaultWhen when;
    if (text.isEmpty() || text == QLatin1String("*")) return when;
    if (text.startsWith(QLatin1Char('p'))) {
        bool ok = false;
        const double p = text.mid(1).toDouble(&ok);
        if (!ok || p < 0.0 || p > 1.0) return std::nullopt;
        when.probability = p;
        return when;
    }
    static const QRegularExpression range(QStringLiteral("^(\\d+)(-(\\d*))?$"));
    const QRegularExpressionMatch match = range.match(text);
    if (!match.hasMatch()) return std::nullopt;
    when.first = match.captured(1).toInt();
    if (!match.hasCaptured(2) || match.captured(2).isEmpty())
        when.last = when.first;
    else
        when.last = match.captured(3).isEmpty() ? -1 : match.captured(3).toInt();
    if (when.first < 1 || (when.last != -1 && when.last < when.first)) return std::nullopt;
    return when;
}

}  // namespace

FaultPlan::FaultPlan(std::vector<FaultRule> rules, std::uint32_t seed)
    : rules_(std::move(rules)), random_(seed) {}

std::optional<FaultPlan> FaultPlan::parse(const QString& faultList, std::uint32_t seed,
                                          QString* error) {
    std::vector<FaultRule> rules;
    static const QRegularExpression item(QStringLiteral("^([a-z]+)(@([^:]*))?(:(.+))?$"));
    for (const QString& rawItem : faultList.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString text = rawItem.trimmed().toLower();
        auto fail = [&](const QString& why) {
            if (error) *error = QStringLiteral("fault '%1': %2").arg(text, why);
            return std::nullopt;
        };
        const QRegularExpressionMatch match = item.match(text);
        if (!match.hasMatch()) return fail(QStringLiteral("expected KIND[@WHEN][:ARG]"));
        const auto kind = std::find_if(kKinds.begin(), kKinds.end(), [&](const KindName& k) {
            return match.captured(1) == QLatin1String(k.name);
        });
        if (kind == kKinds.end()) return fail(QStringLiteral("unknown kind"));
        const std::optional<FaultWhen> when = parseWhen(match.captured(3));
        if (!when) return fail(QStringLiteral("WHEN must be N, N-M, N-, * or pP"));
        FaultRule rule{kind->kind, *when, kind->defaultArgument, {}};
        const QString argument = match.captured(5);
        if (rule.kind == FaultKind::SilentDevice) {
            if (!kDevices.contains(argument))
                return fail(QStringLiteral("device must be one of ") +
                            kDevices.join(QLatin1Char(' ')));
            rule.device = argument.toStdString();
        } else if (!argument.isEmpty()) {
            bool ok = false;
            rule.argument = argument.toInt(&ok);
            if (!ok || rule.argument < 0) return fail(QStringLiteral("argument must be a number"));
            if (rule.argument > kind->maximumArgument)
                return fail(
                    QStringLiteral("argument must be at most %1").arg(kind->maximumArgument));
        }
        rules.push_back(rule);
    }
    return FaultPlan(std::move(rules), seed);
}

ExchangeFaults FaultPlan::next() {
    ++exchange_;
    ExchangeFaults faults;
    for (const FaultRule& rule : rules_) {
        bool hit = false;
        if (rule.when.probability) {
            hit =
                std::uniform_real_distribution<double>(0.0, 1.0)(random_) < *rule.when.probability;
        } else {
            hit = exchange_ >= rule.when.first &&
                  (rule.when.last == -1 || exchange_ <= rule.when.last);
        }
        if (!hit) continue;
        switch (rule.kind) {
            case FaultKind::NoEcho:
                faults.noEcho = true;
                break;
            case FaultKind::WrongEcho:
                faults.wrongEcho = true;
                break;
            case FaultKind::WrongSum:
                faults.wrongSum = true;
                break;
            case FaultKind::DropByte:
                faults.dropByte = true;
                break;
            case FaultKind::Delay:
                faults.delayMs += rule.argument;
                break;
            case FaultKind::Noise:
                faults.noiseBytes += rule.argument;
                break;
            case FaultKind::SilentDevice:
                faults.silentDevices.push_back(rule.device);
                break;
            case FaultKind::Unplug:
                faults.unplug = true;
                faults.replugAfterMs = rule.argument;
                break;
            case FaultKind::Unserved:
                faults.unservedReads = rule.argument;
                break;
            case FaultKind::Mute:
                faults.mute = true;
                break;
        }
    }
    return faults;
}

std::optional<std::vector<QString>> FaultPlan::SplitByPanel(const QString& faultList,
                                                            int panelCount, QString* error) {
    std::vector<QStringList> items(static_cast<std::size_t>(std::max(panelCount, 0)));
    static const QRegularExpression addressed(QStringLiteral("^p(\\d+):(.*)$"));
    for (const QString& rawItem : faultList.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString text = rawItem.trimmed();
        const QRegularExpressionMatch match = addressed.match(text.toLower());
        if (!match.hasMatch()) {
            for (QStringList& list : items) list << text;
            continue;
        }
        const int panel = match.captured(1).toInt();
        if (panel < 1 || panel > panelCount) {
            if (error)
                *error = QStringLiteral("fault '%1': there is no panel %2 (1 to %3)")
                             .arg(text)
                             .arg(panel)
                             .arg(panelCount);
            return std::nullopt;
        }
        items[static_cast<std::size_t>(panel - 1)] << match.captured(2);
    }
    std::vector<QString> result;
    for (const QStringList& list : items) result.push_back(list.join(QLatin1Char(',')));
    return result;
}

std::uint8_t FaultPlan::randomByte() {
    return static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, 255)(random_));
}

}  // namespace talvo::panelsim
