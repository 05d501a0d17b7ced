#pragma once

#include "common/monitor/MailInfoFile.h"
#include "common/monitor/MapInfoFile.h"
#include "common/monitor/MonitorRecords.h"
#include "common/monitor/StateNotice.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace talvo::monitor {

inline constexpr auto kDefaultLanguage = "Italiano";

// The monitor's state as its files hold it: TalvoState.INI, and under Data
// MailInfo.Dat, MapInfo.Dat and Procs.Dat.
struct MonitorState {
    Panels panels;
    ProgramFlag flags;
    QString language = QString::fromLatin1(kDefaultLanguage);
    MailFlags mailFlags;
    AllPanelMaps maps;
    QStringList procedures;  // Procs.Dat, one string per line
};

struct LoadedState {
    MonitorState state;
    std::vector<StateNotice> notices;  // each said once, in the order found
};

// Reads the state of `programFolder`. Missing files give the defaults
// without a notice; a damaged MailInfo.Dat or MapInfo.Dat gives what could
// be read, is copied aside and makes one notice each.
[[nodiscard]] LoadedState LoadState(const QString& programFolder);

// Writes the INI (re-read first, so sections other programs' parts keep,
// such as the print header, stay), creates Data, then replaces MapInfo.Dat,
// MailInfo.Dat and Procs.Dat each atomically. Clears Dirty only when every
// file was written; otherwise stops at the first failure and names it.
[[nodiscard]] std::optional<QString> SaveState(const QString& programFolder, MonitorState& state);

// File names inside the program folder.
namespace state_files {
inline constexpr auto kIni = "TalvoState.INI";
inline constexpr auto kDataFolder = "Data";
inline constexpr auto kMailInfo = "Data/MailInfo.Dat";
inline constexpr auto kMapInfo = "Data/MapInfo.Dat";
inline constexpr auto kProcedures = "Data/Procs.Dat";
}  // namespace state_files

}  // namespace talvo::monitor
