#include "monitor/engine/ProgramFolder.h"

#include "common/platform/NativePath.h"
#include "monitor/engine/MonitorState.h"

#include <QCoreApplication>
#include <QDir>

namespace talvo::monitor {

ProgramFolderChoice ChooseProgramFolder(const ProgramFolderInputs& inputs) {
    if (inputs.folderArgument) {
        if (inputs.folderArgument->isEmpty())
            return {{}, QStringLiteral("--folder needs a folder")};
        return {
            QDir::cleanPath(QDir(inputs.workingFolder).absoluteFilePath(*inputs.folderArgument)),
            {}};
    }
    if (inputs.executableFolderHoldsState && QDir::isAbsolutePath(inputs.executableFolder))
        return {QDir::cleanPath(inputs.executableFolder), {}};
    // Relative values of XDG_DATA_HOME are invalid and are to be ignored.
    if (QDir::isAbsolutePath(inputs.xdgDataHome))
        return {QDir::cleanPath(inputs.xdgDataHome + QStringLiteral("/talvo-monitor")), {}};
    if (QDir::isAbsolutePath(inputs.home))
        return {QDir::cleanPath(inputs.home + QStringLiteral("/.local/share/talvo-monitor")), {}};
    return {{},
            QStringLiteral("No folder for the monitor's files: neither XDG_DATA_HOME nor HOME "
                           "names an absolute folder; give one with --folder")};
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
