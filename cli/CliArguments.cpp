#include "cli/CliArguments.h"

#include <QRegularExpression>

#include <array>
#include <map>
#include <set>

namespace talvo::cli {

namespace {

struct CommandSpec {
    QStringList words;
    CliCommand command;
    std::set<QString> required;
    std::set<QString> optional;
};

// --yes is taken by every command that checks the panel's identity, since
// each may meet a panel of another model.
const std::array<CommandSpec, 11>& Commands() {
    static const std::array<CommandSpec, 11> commands{{
        {{"read"}, CliCommand::Read, {"device", "out"}, {"model", "firmware", "sections", "yes"}},
        {{"send"}, CliCommand::Send, {"device", "in"}, {"sections", "yes", "changed-only"}},
        {{"diff"}, CliCommand::Diff, {"device", "in"}, {"sections", "yes"}},
        {{"log"}, CliCommand::Log, {"device", "out"}, {"model", "firmware"}},
        {{"keypad-names", "read"},
         CliCommand::KeypadNamesRead,
         {"device", "keypad", "out"},
         {"in", "yes"}},
        {{"keypad-names", "send"}, CliCommand::KeypadNamesSend, {"device", "in"}, {"yes"}},
        {{"keypad-language", "send"},
         CliCommand::KeypadLanguageSend,
         {"device", "in", "file"},
         {"yes"}},
        {{"zone-levels"}, CliCommand::ZoneLevels, {"device", "zone"}, {"in", "yes"}},
        {{"ports"}, CliCommand::Ports, {}, {"json"}},
        {{"print"}, CliCommand::Print, {"in", "pdf"}, {"sections"}},
        {{"monitor"}, CliCommand::Monitor, {}, {"folder", "for", "archive-every"}},
    }};
    return commands;
}

const std::set<QString> kFlags{"yes", "json", "changed-only"};

constexpr int kMaxMonitorSeconds = 366 * 24 * 3600;  // a year

CliUsageError Invalid(const QString& option, const QString& value) {
    return {kInvalidValueText, QStringLiteral("--%1 %2").arg(option, value)};
}

std::optional<int> NumberIn(const QString& text, int low, int high) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high) return std::nullopt;
    return value;
}

}  // namespace

// The command line's names of the sections, in transfer order.
const std::array<QLatin1StringView, transfer::kSectionCount> kSectionNames{
    QLatin1StringView("expansions"), QLatin1StringView("modules"), QLatin1StringView("stations"),
    QLatin1StringView("remote"),     QLatin1StringView("zones"),   QLatin1StringView("outputs"),
    QLatin1StringView("panel"),
};

std::optional<transfer::Section> SectionFromName(const QString& name) {
    const QString wanted = name.trimmed().toLower();
    for (std::size_t i = 0; i < kSectionNames.size(); ++i)
        if (wanted == kSectionNames[i]) return static_cast<transfer::Section>(i);
    return std::nullopt;
}

QString SectionName(transfer::Section section) {
    return kSectionNames[static_cast<std::size_t>(section)];
}

std::variant<CliRequest, CliUsageError> ParseCliArguments(const QStringList& args) {
    const CommandSpec* matched = nullptr;
    for (const CommandSpec& candidate : Commands()) {
        if (args.size() >= candidate.words.size() &&
            args.mid(0, candidate.words.size()) == candidate.words) {
            matched = &candidate;
            break;
        }
    }
    if (!matched) return CliUsageError{kUnknownCommandText, args.join(QLatin1Char(' '))};

    std::map<QString, QString> values;
    for (qsizetype i = matched->words.size(); i < args.size(); ++i) {
        const QString& arg = args[i];
        if (!arg.startsWith(QStringLiteral("--"))) return CliUsageError{kUnknownOptionText, arg};
        QString name = arg.mid(2);
        std::optional<QString> value;
        if (const qsizetype eq = name.indexOf(QLatin1Char('=')); eq >= 0) {
            value = name.mid(eq + 1);
            name = name.left(eq);
        }
        const bool known = name == QLatin1String("language") || matched->required.contains(name) ||
                           matched->optional.contains(name);
        if (!known || values.contains(name)) return CliUsageError{kUnknownOptionText, arg};
        if (kFlags.contains(name)) {
            if (value) return CliUsageError{kUnknownOptionText, arg};
            values[name] = QString();
            continue;
        }
        if (!value) {
            if (i + 1 >= args.size()) return CliUsageError{kMissingValueText, arg};
            value = args[++i];
        }
        if (value->isEmpty()) return CliUsageError{kMissingValueText, arg};
        values[name] = *value;
    }
    for (const QString& name : matched->required)
        if (!values.contains(name))
            return CliUsageError{kMissingOptionText, QStringLiteral("--") + name};

    CliRequest request;
    request.command = matched->command;
    request.yes = values.contains(QStringLiteral("yes"));
    request.json = values.contains(QStringLiteral("json"));
    request.changedOnly = values.contains(QStringLiteral("changed-only"));
    for (const auto& [name, value] : values) {
        if (name == QLatin1String("device")) {
            request.device = value;
        } else if (name == QLatin1String("out")) {
            request.outFile = value;
        } else if (name == QLatin1String("in")) {
            request.inFile = value;
        } else if (name == QLatin1String("pdf")) {
            request.pdfFile = value;
        } else if (name == QLatin1String("file")) {
            request.keypadFile = value;
        } else if (name == QLatin1String("language")) {
            request.language = value;
        } else if (name == QLatin1String("model")) {
            static const std::map<QString, std::uint8_t> types{
                {"2", panel::PanelTypeByte(panel::PanelTypeCode::Talvo2)},
                {"4", panel::PanelTypeByte(panel::PanelTypeCode::Talvo4)},
                {"8", panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24)}};
            const auto it = types.find(value);
            if (it == types.end()) return Invalid(name, value);
            request.panelType = it->second;
        } else if (name == QLatin1String("firmware")) {
            static const QRegularExpression release(QStringLiteral("^\\d{1,2}\\.\\d{1,2}$"));
            if (!release.match(value).hasMatch()) return Invalid(name, value);
            request.firmware = value;
        } else if (name == QLatin1String("keypad")) {
            const auto keypad = NumberIn(value, 1, config::kLcdEntries);
            if (!keypad) return Invalid(name, value);
            request.keypad = *keypad - 1;
        } else if (name == QLatin1String("zone")) {
            const auto zone = NumberIn(value, 1, config::kPanelZones);
            if (!zone) return Invalid(name, value);
            request.zone = *zone - 1;
        } else if (name == QLatin1String("folder")) {
            request.folder = value;
        } else if (name == QLatin1String("for")) {
            const auto seconds = NumberIn(value, 1, kMaxMonitorSeconds);
            if (!seconds) return Invalid(name, value);
            request.forSeconds = *seconds;
        } else if (name == QLatin1String("archive-every")) {
            const auto seconds = NumberIn(value, 1, kMaxMonitorSeconds);
            if (!seconds) return Invalid(name, value);
            request.archiveEverySeconds = *seconds;
        } else if (name == QLatin1String("sections")) {
            request.sections = transfer::SectionSet{};
            for (const QString& part : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                const auto section = SectionFromName(part);
                if (!section) return CliUsageError{kUnknownSectionText, part};
                request.sections.insert(*section);
            }
            if (request.sections.empty()) return Invalid(name, value);
        }
    }
    return request;
}

}  // namespace talvo::cli
