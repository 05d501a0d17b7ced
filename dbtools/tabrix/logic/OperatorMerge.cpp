#include "dbtools/tabrix/logic/OperatorMerge.h"

#include "dbtools/tabrix/logic/TabrixTables.h"

#include "dbtools/tabrix/logic/TabrixTexts.h"

#include "common/db/EngineSettings.h"
#include "common/db/OperatorPassword.h"
#include "common/db/Table.h"
#include "common/db/TableFile.h"

#include "common/helpers/MessageBox.h"
#include "common/helpers/TextHelpers.h"

#include <set>

namespace talvo::tabrix {
namespace {

QString NameKey(const QString& name) { return TrimSpaces(name).toCaseFolded(); }

std::set<QString> DestinationNames(const db::Table& destination) {
    std::set<QString> names;
    destination.walk({kOperatorNameColumn}, [&](const db::Record& row) {
        names.insert(NameKey(row.toString(kOperatorNameColumn)));
        return true;
    });
    return names;
}

bool BothHoldOperators(const QString& originFolder, const QString& destinationFolder) {
    return db::TableExists(originFolder, kOperatorsTable) &&
           db::TableExists(destinationFolder, kOperatorsTable);
}

}  // namespace

bool IsDefaultStoredPassword(const QString& storedPassword) {
    const QString stored = TrimSpaces(storedPassword).toUpper();
    return stored == db::EncodeOperatorPassword(db::DefaultMasterPassword()) ||
           stored == db::EncodeOperatorPassword(QString());
}

OperatorMergePlan PlanOperatorMerge(const QString& originFolder, const QString& destinationFolder) {
    OperatorMergePlan plan;
    if (!BothHoldOperators(originFolder, destinationFolder)) return plan;
    const db::Table origin = db::Table::open(originFolder, kOperatorsTable);
    std::set<QString> present =
        DestinationNames(db::Table::open(destinationFolder, kOperatorsTable));
    origin.walk({kOperatorNameColumn}, [&](const db::Record& row) {
        const QString name = row.toString(kOperatorNameColumn);
        // A second origin row of the same name would be a second account.
        (present.insert(NameKey(name)).second ? plan.added : plan.kept).append(name);
        return true;
    });
    return plan;
}

OperatorMergePlan MergeOperators(const QString& originFolder, const QString& destinationFolder) {
    OperatorMergePlan merged;
    if (!BothHoldOperators(originFolder, destinationFolder)) return merged;
    const db::Table origin = db::Table::open(originFolder, kOperatorsTable);
    db::Table destination = db::Table::open(destinationFolder, kOperatorsTable);
    const QStringList fields = destination.fieldNames();
    db::Transaction write(destination);
    std::set<QString> present = DestinationNames(destination);
    origin.walk({kOperatorNameColumn}, [&](const db::Record& row) {
        const QString name = row.toString(kOperatorNameColumn);
        if (!present.insert(NameKey(name)).second) {
            merged.kept.append(name);
            return true;
        }
        db::Record out;
        for (const auto& [field, value] : row.fields())
            if (fields.contains(field, Qt::CaseInsensitive)) out.set(field, value);
        destination.insert(out);
        merged.added.append(name);
        return true;
    });
    write.commit();
    return merged;
}

bool AuthorizeOperatorMerge(const QString& originFolder, const QString& destinationFolder,
                            const std::function<LoginGrant()>& login, Dialogs& dialogs,
                            const TabrixTexts& texts) {
    if (PlanOperatorMerge(originFolder, destinationFolder).added.isEmpty()) return true;
    if (login && Grants(login(), OperatorRight::Write)) return true;
    ShowMessageBox(dialogs, texts.text(TabrixText::NoRight), MessageKind::Error);
    return false;
}

}  // namespace talvo::tabrix
