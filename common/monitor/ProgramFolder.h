#pragma once

#include <QString>

#include <optional>

namespace talvo::monitor {

// What decides the program folder, gathered by the caller.
struct ProgramFolderInputs {
    std::optional<QString> folderArgument;  // --folder DIR
    QString executableFolder;
    bool executableFolderHoldsState = false;  // TalvoState.INI beside the program
    QString xdgDataHome;                      // $XDG_DATA_HOME
    QString home;                             // $HOME
    QString workingFolder;                    // only to complete a relative --folder
};

struct ProgramFolderChoice {
    QString folder;  // absolute; empty when none could be chosen
    QString error;   // why not
};

// --folder DIR (a relative DIR taken from the working folder, as the user
// typed it there); else the executable's folder when it holds
// TalvoState.INI (an installation kept beside the program); else
// $XDG_DATA_HOME/talvo-monitor, with $HOME/.local/share when that variable is
// unset or not absolute. Never the working folder by default: the program
// is started by the desktop's autostart, whose working folder is arbitrary.
[[nodiscard]] ProgramFolderChoice ChooseProgramFolder(const ProgramFolderInputs& inputs);

// The inputs of this process: its arguments, environment and executable
// (needs a QCoreApplication).
[[nodiscard]] ProgramFolderInputs ProgramFolderInputsOfProcess(
    const std::optional<QString>& folderArgument);

}  // namespace talvo::monitor
