#include "monitor/ui/logic/SettingsLogic.h"

#include "monitor/ui/logic/SlotIndex.h"

#include "common/monitor/MonitorText.h"
#include "monitor/ui/logic/DescriptionLogic.h"

namespace talvo::monitor {

SettingsForm SettingsFormOf(const MonitorState& state) {
    SettingsForm form;
    for (int p = 0; p < kPanelCount; ++p) {
        const MonitoredPanel& panel = state.panels[At(p)];
        form.com[At(p)] = panel.Com;
        form.names[At(p)] = panel.Name;
        form.codes[At(p)] = QString::number(panel.L2Code);
    }
    form.autoStart = state.flags.AutoStart != 0;
    form.backLogging = state.flags.BackLogging != 0;
    form.sendMail = state.flags.SendMail != 0;
    form.source = state.flags.Source;
    form.destinations = state.flags.Destination;
    return form;
}

std::vector<int> ChoosePort(SettingsForm& form, int panel, int com) {
    std::vector<int> lost;
    if (panel < 0 || panel >= kPanelCount) return lost;
    form.com[At(panel)] = com;
    if (com == 0) return lost;
    for (int other = 0; other < kPanelCount; ++other) {
        if (other == panel || form.com[At(other)] != com) continue;
        form.com[At(other)] = 0;
        lost.push_back(other);
    }
    return lost;
}

std::optional<int> ParseLevel2Code(const QString& text) {
    if (text.isEmpty() || text.size() > kLevel2CodeLength) return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

SettingsProblems CheckSettings(const SettingsForm& form) {
    SettingsProblems problems;
    std::array<int, kPanelCount + 1> owner{};
    owner.fill(-1);
    for (int p = 0; p < kPanelCount; ++p) {
        if (!ParseLevel2Code(form.codes[At(p)].trimmed())) problems.badCodes.push_back(p);
        if (form.names[At(p)].size() > kPanelNameLength) problems.longNames.push_back(p);
        const int com = form.com[At(p)];
        if (com < 0 || com > kPanelCount) {
            problems.badPorts.push_back(p);
        } else if (com != 0) {
            if (owner[At(com)] >= 0)
                problems.sharedPorts.push_back(p);
            else
                owner[At(com)] = p;
        }
    }
    return problems;
}

std::optional<SettingsApplied> ApplySettings(const SettingsForm& form, MonitorState& state) {
    if (!CheckSettings(form).empty()) return std::nullopt;
    SettingsApplied applied;
    for (int p = 0; p < kPanelCount; ++p) {
        MonitoredPanel& panel = state.panels[At(p)];
        if (panel.Com != form.com[At(p)]) applied.newPorts.push_back(p);
        if (panel.Name != form.names[At(p)]) applied.namesChanged = true;
        panel.Com = form.com[At(p)];
        panel.Name = form.names[At(p)];
        panel.L2Code = *ParseLevel2Code(form.codes[At(p)].trimmed());
    }
    ProgramFlag& flags = state.flags;
    applied.autoStartChanged = (flags.AutoStart != 0) != form.autoStart;
    applied.backLoggingSwitchedOn = form.backLogging && flags.BackLogging == 0;
    flags.AutoStart = form.autoStart ? 1 : 0;
    flags.BackLogging = form.backLogging ? 1 : 0;
    flags.SendMail = form.sendMail ? 1 : 0;
    flags.Source = form.source;
    flags.Destination = form.destinations;
    return applied;
}

SettingsForm SettingsBaseline(const MonitorState& state, bool autostartEnabled) {
    SettingsForm form = SettingsFormOf(state);
    form.autoStart = autostartEnabled;
    return form;
}

QString DefaultPanelName(const MonitorTexts& texts, int panel) {
    return texts.text(kPanelText, QStringLiteral("Panel")) + QStringLiteral("  ") +
           QString::number(panel + 1);
}

void ApplyDefaultNames(MonitorState& state, const MonitorTexts& texts) {
    for (int p = 0; p < kPanelCount; ++p) {
        MonitoredPanel& panel = state.panels[At(p)];
        panel.Name = DefaultPanelName(texts, p);
        Descriptions descriptions;
        for (int row = 0; row < kDescriptionRows; ++row)
            descriptions[At(row)] = DescriptionRowName(texts, row);
        StoreDescriptions(panel, descriptions);
    }
    state.procedures.clear();
}

}  // namespace talvo::monitor
