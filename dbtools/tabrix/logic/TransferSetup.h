#pragma once

#include "dbtools/tabrix/logic/TransferTypes.h"

namespace talvo {
class Dialogs;
class ProgressSink;
}  // namespace talvo

namespace talvo::tabrix {

class TabrixTexts;

// One folder spelled two ways (a trailing separator, "..", a link, letter
// case on a folder found without regard to it) is the same database.
[[nodiscard]] bool SameDatabaseFolder(const QString& a, const QString& b);

// The checks of Execute before any customer is copied: origin and
// destination differ, the origin has its customer table, and a destination
// without one is created (after a question) from the data root's
// description. False when the run must not start; the user was told why.
bool PrepareTransfer(const TransferFolders& folders, bool setLevel5, Dialogs& dialogs,
                     ProgressSink* progress, const TabrixTexts& texts);

}  // namespace talvo::tabrix
