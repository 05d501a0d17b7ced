#include "dbtools/tabrix/logic/OperatorMerge.h"

#include "common/db/EngineSettings.h"
#include "common/db/OperatorPassword.h"
#include "common/db/Table.h"
#include "common/db/TableFile.h"

#include "common/helpers/TextHelpers.h"

namespace talvo::tabrix {
namespace {

const QString kUsers = QStringLiteral("USERS.DB");
const QString kName = QStringLiteral("Utente");
const QString kPassword = QStringLiteral("PWD");

}  // namespace

bool IsDefaultStoredPassword(const QString& storedPassword) {
    const QString stored = TrimSpaces(storedPassword).toUpper();
    return stored == db::EncodeOperatorPassword(db::DefaultMasterPassword()) ||
           stored == db::EncodeOperatorPassword(QString());
}

void MergeOperators(const QString& originFolder, const QString& destinationFolder) {
    if (!db::TableExists(originFolder, kUsers) || !db::TableExists(destinationFolder, kUsers))
        return;
    const db::Table origin = db::Table::open(originFolder, kUsers);
    db::Table destination = db::Table::open(destinationFolder, kUsers);
    const QStringList fields = destination.fieldNames();
    db::Transaction write(destination);
    origin.walk({kName}, [&](const db::Record& row) {
        db::Record out;
        for (const auto& [field, value] : row.fields())
            if (fields.contains(field, Qt::CaseInsensitive)) out.set(field, value);
        const QString name = row.toString(kName);
        if (const std::optional<db::Record> present = destination.seek(kName, name)) {
            if (IsDefaultStoredPassword(row.toString(kPassword)) &&
                !TrimSpaces(present->toString(kPassword)).isEmpty())
                out.set(kPassword, present->value(kPassword));
            destination.update(kName, name, out);
        } else {
            destination.insert(out);
        }
        return true;
    });
    write.commit();
}

}  // namespace talvo::tabrix
