#include "dbtools/tabrix/logic/StructureUpdate.h"

#include "dbtools/tabrix/logic/TabrixTexts.h"

#include "dbtools/engine/DatabaseError.h"
#include "dbtools/engine/DefaultRows.h"
#include "dbtools/engine/Restructure.h"
#include "dbtools/engine/TableFile.h"

#include "common/helpers/MessageBox.h"

namespace talvo::tabrix {

bool UpdateDatabaseStructure(const QString& dataRoot, const QString& folder, Dialogs& dialogs,
                             ProgressSink* progress, const TabrixTexts& texts) {
    if (!db::TableExists(folder, QStringLiteral("clienti.db"))) {
        ShowMessageBox(dialogs, texts.text(TabrixText::CreateDestination), MessageKind::Warning);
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
    return true;
}

}  // namespace talvo::tabrix
