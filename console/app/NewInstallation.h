#pragma once

#include "common/platform/Dialogs.h"

#include <QString>

namespace talvo::console {

// A console started where no installation is yet (the desktop menu on a new
// computer) asks once whether to make one there, then makes it: the shipped
// language files and the database through the database updater, which
// shows its own window. True when the folder now holds a current
// installation; false after saying why not, or when the user declined.
bool OfferNewInstallation(const QString& folder, Dialogs& dialogs);

}  // namespace talvo::console
