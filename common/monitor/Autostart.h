#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace talvo::monitor {

// Where the desktop looks for autostart entries (XDG Autostart): the user's
// folder first, then the system-wide ones in order.
struct AutostartPlaces {
    QString configHome;      // $XDG_CONFIG_HOME, else $HOME/.config
    QStringList configDirs;  // $XDG_CONFIG_DIRS, else /etc/xdg
};

// The places of this process, from its environment.
[[nodiscard]] AutostartPlaces AutostartPlacesOfProcess();

inline constexpr auto kAutostartEntryName = "talvo-monitor.desktop";

// The user's entry, <configHome>/autostart/talvo-monitor.desktop: the one
// file the monitor ever writes.
[[nodiscard]] QString UserAutostartEntry(const AutostartPlaces& places);

// Whether the desktop starts the monitor at log-in, decided as the desktop
// decides it: the user's entry when there is one (off when Hidden=true),
// else the first system-wide entry.
[[nodiscard]] bool AutostartEnabled(const AutostartPlaces& places);

// One argument of an Exec line, quoted by the Desktop Entry rules: inside
// double quotes, with `"`, `` ` ``, `$` and `\` escaped by a backslash, and a
// literal `%` doubled (an unpaired one would be read as a field code).
[[nodiscard]] QString QuoteExecArgument(const QString& argument);

// The Exec line that starts `program` on the monitor folder `folder`.
[[nodiscard]] QString AutostartExecLine(const QString& program, const QString& folder);

// Switches autostart on or off in the user's entry and reads it back. On:
// an entry that starts `program` on `folder`. Off: the user's entry is
// removed, unless a system-wide entry would still start the monitor; then
// the user's entry says Hidden=true, which masks it. Returns why it could
// not, naming the file; nothing when the entry now reads as asked. Without
// an absolute configHome nothing is written.
[[nodiscard]] std::optional<QString> SetAutostart(const AutostartPlaces& places, bool on,
                                                  const QString& program, const QString& folder);

}  // namespace talvo::monitor
