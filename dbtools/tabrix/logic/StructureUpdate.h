#pragma once

#include <QString>

namespace talvo {
class Dialogs;
class ProgressSink;
}  // namespace talvo

namespace talvo::tabrix {

class TabrixTexts;

// Update structure of the tools window: the database in `folder` gets every
// described table and field, then its operator "master". A folder without a
// customer table is refused with text 12. True when the update completed.
bool UpdateDatabaseStructure(const QString& dataRoot, const QString& folder, Dialogs& dialogs,
                             ProgressSink* progress, const TabrixTexts& texts);

}  // namespace talvo::tabrix
