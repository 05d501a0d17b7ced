#pragma once

#include "common/monitor/MonitorState.h"
#include "monitor/ui/logic/MonitorTexts.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace talvo::monitor {

inline constexpr int kPanelNameLength = 16;
inline constexpr int kLevel2CodeLength = 4;

// What the settings window shows and edits, as text where the operator
// types it. The mail server itself is set in its own dialog.
struct SettingsForm {
    std::array<int, kPanelCount> com{};  // 0 = no port, else COM1..COM8
    std::array<QString, kPanelCount> names;
    std::array<QString, kPanelCount> codes;
    bool autoStart = false;
    bool backLogging = false;
    bool sendMail = false;
    QString source;
    std::array<QString, kDestinationCount> destinations;

    friend bool operator==(const SettingsForm&, const SettingsForm&) = default;
};

[[nodiscard]] SettingsForm SettingsFormOf(const MonitorState& state);

// Gives `panel` the port `com`; every other panel on that port loses it
// (no port serves two panels). Returns the panels that lost it.
std::vector<int> ChoosePort(SettingsForm& form, int panel, int com);

// A level-2 code as typed: one to four digits, nothing else.
[[nodiscard]] std::optional<int> ParseLevel2Code(const QString& text);

// What stops the form from being applied; empty lists: it can be.
struct SettingsProblems {
    std::vector<int> badCodes;     // panels whose code box is not a code
    std::vector<int> sharedPorts;  // panels on a port an earlier panel has
    std::vector<int> badPorts;     // panels with a port outside 0..8
    std::vector<int> longNames;    // panels whose name is too long

    [[nodiscard]] bool empty() const {
        return badCodes.empty() && sharedPorts.empty() && badPorts.empty() && longNames.empty();
    }
};

[[nodiscard]] SettingsProblems CheckSettings(const SettingsForm& form);

// What applying changed that others must act on.
struct SettingsApplied {
    bool backLoggingSwitchedOn = false;  // the archive is to be scanned again
    bool autoStartChanged = false;
    std::vector<int> newPorts;  // panels whose `Com` changed: only their ports are reopened
    bool namesChanged = false;  // the tree shows other names
};

// Checks every box first; with any problem nothing is applied. Otherwise
// the panels' ports, names and codes, the options and the addresses are
// taken over. The desktop's autostart entry is the caller's.
[[nodiscard]] std::optional<SettingsApplied> ApplySettings(const SettingsForm& form,
                                                           MonitorState& state);

// The default name of panel 0..7 ("Panel  3").
[[nodiscard]] QString DefaultPanelName(const MonitorTexts& texts, int panel);

// The form as the window opens: the state, with the desktop's real
// autostart setting.
[[nodiscard]] SettingsForm SettingsBaseline(const MonitorState& state, bool autostartEnabled);

// Every panel's name and the 40 descriptions back to their defaults, and
// the procedures emptied. Ports, codes and options stay.
void ApplyDefaultNames(MonitorState& state, const MonitorTexts& texts);

}  // namespace talvo::monitor
