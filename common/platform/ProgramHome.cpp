#include "common/platform/ProgramHome.h"

#include "common/platform/NativePath.h"

#include <QDir>
#include <QStringList>

namespace talvo {

ProgramHomeChoice ChooseProgramHome(const ProgramHomeInputs& inputs) {
    if (inputs.folderArgument) {
        if (inputs.folderArgument->isEmpty())
            return {{}, QStringLiteral("--folder needs a folder")};
        return {
            QDir::cleanPath(QDir(inputs.workingFolder).absoluteFilePath(*inputs.folderArgument)),
            {}};
    }
    if (!inputs.existingInstallation.isEmpty() && QDir::isAbsolutePath(inputs.existingInstallation))
        return {QDir::cleanPath(inputs.existingInstallation), {}};
    // Relative values of XDG_DATA_HOME are invalid and are to be ignored.
    if (QDir::isAbsolutePath(inputs.xdgDataHome))
        return {
            QDir::cleanPath(inputs.xdgDataHome + QLatin1Char('/') + inputs.defaultName), {}, true};
    if (QDir::isAbsolutePath(inputs.home))
        return {
            QDir::cleanPath(inputs.home + QStringLiteral("/.local/share/") + inputs.defaultName),
            {},
            true};
    return {{},
            QStringLiteral("No folder for the program's files: neither XDG_DATA_HOME nor HOME "
                           "names an absolute folder; give one with --folder")};
}

ProgramHomeInputs InstallationInputsOfProcess(const std::optional<QString>& folderArgument) {
    ProgramHomeInputs inputs;
    inputs.folderArgument = folderArgument;
    inputs.workingFolder = CurrentFolder();
    if (HoldsDataFolder(inputs.workingFolder)) inputs.existingInstallation = inputs.workingFolder;
    inputs.defaultName = QStringLiteral("talvo");
    inputs.xdgDataHome = qEnvironmentVariable("XDG_DATA_HOME");
    inputs.home = qEnvironmentVariable("HOME");
    return inputs;
}

bool HoldsDataFolder(const QString& folder) {
    return FolderExists(NativePath(folder, QStringLiteral("Data")));
}

std::optional<QString> TakeFolderArgument(QStringList& arguments) {
    std::optional<QString> folder;
    for (qsizetype i = 0; i < arguments.size();) {
        if (arguments[i] == QLatin1String("--folder")) {
            folder = i + 1 < arguments.size() ? arguments[i + 1] : QString();
            arguments.remove(i, i + 1 < arguments.size() ? 2 : 1);
        } else if (arguments[i].startsWith(QLatin1String("--folder="))) {
            folder = arguments[i].mid(9);
            arguments.remove(i);
        } else {
            ++i;
        }
    }
    return folder;
}

}  // namespace talvo
