#include "dbtools/tabrix/logic/StructureUpdate.h"

#include "dbtools/tabrix/logic/TabrixTexts.h"

#include "common/db/DatabaseError.h"
#include "common/db/DefaultRows.h"
#include "common/db/Reindex.h"
#include "common/db/Restructure.h"
#include "common/db/TableFile.h"

#include "common/helpers/MessageBox.h"
#include "common/platform/NativePath.h"

namespace talvo::tabrix {

bool UpdateDatabaseStructure(const QString& dataRoot, const QString& folder, Dialogs& dialogs,
                             ProgressSink* progress, const TabrixTexts& texts) {
    if (!db::TableExists(folder, QStringLiteral("clienti.db"))) {
        // The manager's texts are loaded at start, so text 12 is never the
        // empty text of a transfer window not yet opened; the folder says
        // which database it means.
        ShowMessageBox(
            dialogs,
            texts.text(TabrixText::CreateDestination) + QLatin1Char(' ') + ShownPath(folder),
            MessageKind::Warning);
        return false;
    }
    const db::RestructureResult result =
        db::RestructureDatabase(dataRoot, folder, false, nullptr, true, {dialogs, progress, false});
    if (!result.completed) return false;
    try {
        db::CreateDefaultRows(QStringLiteral("USERS.DB"), folder, {dataRoot, dialogs});
    } catch (const db::DatabaseError& error) {
        ShowMessageBox(dialogs, error.text(), MessageKind::Warning);
        return false;
    }
    ShowMessageBox(dialogs, texts.text(TabrixText::StructureUpdated), MessageKind::Information);
    return true;
}

bool ReindexDatabaseFolder(const QString& dataRoot, const QString& folder, Dialogs& dialogs,
                           ProgressSink* progress, const TabrixTexts& texts) {
    const db::ReindexResult result = db::ReindexDatabase(
        dataRoot, folder, texts.text(TabrixText::Reindex, QStringLiteral("Reindex")),
        {dialogs, progress, false});
    if (!result.completed) return false;
    ShowMessageBox(dialogs,
                   texts.text(TabrixText::ReindexDone)
                       .arg(result.tablesReindexed)
                       .arg(result.recreatedIndexes.size()),
                   MessageKind::Information);
    return true;
}

}  // namespace talvo::tabrix
