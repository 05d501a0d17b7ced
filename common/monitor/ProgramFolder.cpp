#include "common/monitor/ProgramFolder.h"

#include "common/monitor/MonitorState.h"
#include "common/platform/NativePath.h"
#include "common/platform/ProgramHome.h"

#include <QCoreApplication>
#include <QDir>

namespace talvo::monitor {

ProgramFolderChoice ChooseProgramFolder(const ProgramFolderInputs& inputs) {
    // One rule for every program of the suite; the monitor's installation is
    // recognised by its state file beside the program.
    const ProgramHomeChoice choice = ChooseProgramHome(
        {inputs.folderArgument,
         inputs.executableFolderHoldsState ? inputs.executableFolder : QString(),
         QStringLiteral("talvo-monitor"), inputs.xdgDataHome, inputs.home, inputs.workingFolder});
    return {choice.folder, choice.error};
}

ProgramFolderInputs ProgramFolderInputsOfProcess(const std::optional<QString>& folderArgument) {
    ProgramFolderInputs inputs;
    inputs.folderArgument = folderArgument;
    inputs.executableFolder = QCoreApplication::applicationDirPath();
    inputs.executableFolderHoldsState =
        FileExists(NativePath(inputs.executableFolder, QString::fromLatin1(state_files::kIni)));
    inputs.xdgDataHome = qEnvironmentVariable("XDG_DATA_HOME");
    inputs.home = qEnvironmentVariable("HOME");
    inputs.workingFolder = QDir::currentPath();
    return inputs;
}

}  // namespace talvo::monitor
