#pragma once

#include "common/platform/Dialogs.h"

#include <QString>

namespace talvo {

class ProgressSink;

// True when <baseFolder>\LANGUAGE\<language>.CMP waits to be split.
[[nodiscard]] bool LanguagePackagePending(const QString& baseFolder, const QString& language);

// Splits every compound package <baseFolder>\LANGUAGE\*.CMP into the folder
// LANGUAGE\<package>\: a line starting "BOF ->" opens the member named by
// the rest of the line; lines before the first marker go to the head of the
// first member. Each package is deleted once split. The first failure is
// shown in a warning box and ends the splitting (packages already split
// stay split); false is returned then. A member name that is not a plain
// file name counts as such a failure, so a package can only write inside
// its own folder. `progress`, when given, lets the windows repaint between
// members. The busy cursor is the caller's.
bool SplitLanguagePackages(Dialogs& dialogs, const QString& baseFolder,
                           ProgressSink* progress = nullptr);

}  // namespace talvo
