#pragma once

#include "common/platform/ProgramHome.h"

#include <QString>

#include <functional>
#include <optional>

namespace talvo::console {

// No data folder at all: a new installation may be made there. A data
// folder that is only out of date is the updater's business.
[[nodiscard]] bool InstallationMissing(const QString& folder);

// Brings `folder` to an installation: the shipped language files into
// LANGUAGE and the manuals into Help, then the database through the updater. `runUpdater` makes the
// database and returns what went wrong (empty on success). Succeeds only
// when the data folder ends marked current. Returns the error, else empty.
using UpdaterRun = std::function<QString(const QString& folder)>;
[[nodiscard]] QString CreateInstallation(const QString& folder, const QString& resourcesFolder,
                                         const UpdaterRun& runUpdater);

}  // namespace talvo::console
