#pragma once

#include <QString>

#include <optional>

namespace talvo {

// What decides the folder a program keeps its installation in (data,
// language files, settings files), gathered by the caller.
struct ProgramHomeInputs {
    std::optional<QString> folderArgument;  // --folder DIR
    // A folder that already holds an installation of this program and is
    // used when no --folder is given (the console: the working folder with a
    // data folder; the monitor: its own folder with its state file). Empty
    // when there is none.
    QString existingInstallation;
    QString defaultName;    // the folder under the user's data home ("talvo")
    QString xdgDataHome;    // $XDG_DATA_HOME
    QString home;           // $HOME
    QString workingFolder;  // only to complete a relative --folder
};

struct ProgramHomeChoice {
    QString folder;            // absolute; empty when none could be chosen
    QString error;             // why not
    bool userDefault = false;  // the per-user default under the data home
};

// --folder DIR (relative to the working folder, as typed there); else the
// existing installation; else $XDG_DATA_HOME/<defaultName>, with
// $HOME/.local/share when that variable is unset or not absolute.
[[nodiscard]] ProgramHomeChoice ChooseProgramHome(const ProgramHomeInputs& inputs);

// The inputs of this process for the programs that share the console's
// installation (the console, the database manager, the updater): --folder
// DIR; else the working folder when it holds a data folder (installations
// kept the old way, started from their folder); else the user's data home,
// $XDG_DATA_HOME/talvo.
[[nodiscard]] ProgramHomeInputs InstallationInputsOfProcess(
    const std::optional<QString>& folderArgument);

// The folder holds a data folder ("Data", any case): an installation of the
// console and the updater, current or not.
[[nodiscard]] bool HoldsDataFolder(const QString& folder);

// Finds "--folder DIR" or "--folder=DIR" in `arguments` and removes it.
// An empty DIR is kept as an empty value, for the rule to refuse.
[[nodiscard]] std::optional<QString> TakeFolderArgument(QStringList& arguments);

}  // namespace talvo
