#include "dbtools/tabrix/logic/TransferSetup.h"

#include "dbtools/tabrix/logic/TabrixTables.h"

#include "dbtools/tabrix/logic/TabrixTexts.h"

#include "common/db/Restructure.h"
#include "common/db/TableFile.h"

#include "common/helpers/MessageBox.h"
#include "common/platform/NativePath.h"

#include <QDir>
#include <QFileInfo>

namespace talvo::tabrix {
namespace {

QString CanonicalFolder(const QString& folder) {
    const QString native = NativePath(folder);
    const QString canonical = QFileInfo(native).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(native).absoluteFilePath()) : canonical;
}

}  // namespace

bool SameDatabaseFolder(const QString& a, const QString& b) {
    return CanonicalFolder(a) == CanonicalFolder(b);
}

bool PrepareTransfer(const TransferFolders& folders, bool setLevel5, Dialogs& dialogs,
                     ProgressSink* progress, const TabrixTexts& texts) {
    if (SameDatabaseFolder(folders.origin, folders.destination)) {
        ShowMessageBox(dialogs, texts.text(TabrixText::SameFolder), MessageKind::Warning);
        return false;
    }
    if (!db::TableExists(folders.origin, kCustomersTable)) {
        ShowMessageBox(
            dialogs,
            texts.text(TabrixText::OriginMissing) + QLatin1Char(' ') +
                QDir::toNativeSeparators(db::TableFilePath(folders.origin, kCustomersTable)),
            MessageKind::Warning);
        return false;
    }
    if (db::TableExists(folders.destination, kCustomersTable)) return true;
    const DialogAnswer create =
        ShowMessageBox(dialogs,
                       texts.text(TabrixText::CreateDestination) + QLatin1Char(' ') +
                           ShownPath(folders.destination) + QLatin1Char(' ') +
                           texts.text(TabrixText::CreateDestinationEnd),
                       MessageKind::Warning, MessageButtons::YesNo);
    if (create != DialogAnswer::Yes) return false;
    const db::RestructureResult made =
        db::RestructureDatabase(folders.dataRoot, folders.destination, true, nullptr, setLevel5,
                                {dialogs, progress, false});
    if (made.completed && db::TableExists(folders.destination, kCustomersTable)) return true;
    ShowMessageBox(dialogs, texts.text(TabrixText::DestinationNotCreated), MessageKind::Warning);
    return false;
}

}  // namespace talvo::tabrix
