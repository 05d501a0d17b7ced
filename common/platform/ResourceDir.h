#pragma once

#include <QString>

namespace talvo {

// The folder of the shipped resources (language files, structure
// description, help, demo data). One rule for the build tree and an
// installation: "../share/talvo" beside the executable (the build creates
// build/share/talvo, the package installs /usr/share/talvo beside /usr/bin).
// $TALVO_RESOURCES overrides it.
[[nodiscard]] QString ResourceDir();

// The rule itself, for a given executable folder and override.
[[nodiscard]] QString ResourceDirFor(const QString& executableFolder, const QString& override);

// The folder of the running executable, with or without an application
// object (tests and tools run without one).
[[nodiscard]] QString ExecutableFolder();

}  // namespace talvo
