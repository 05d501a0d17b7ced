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
// customer table is refused with text 12 and the folder. True when the
// update completed, which is then said in a box.
bool UpdateDatabaseStructure(const QString& dataRoot, const QString& folder, Dialogs& dialogs,
                             ProgressSink* progress, const TabrixTexts& texts);

// Reindex of the tools window over the database in `folder` (see
// db::ReindexDatabase); the count of tables and of indexes made again is
// said in a box. False when a failure (already shown) ended it.
bool ReindexDatabaseFolder(const QString& dataRoot, const QString& folder, Dialogs& dialogs,
                           ProgressSink* progress, const TabrixTexts& texts);

}  // namespace talvo::tabrix
