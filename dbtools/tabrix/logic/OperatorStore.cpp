#include "dbtools/tabrix/logic/OperatorStore.h"

#include "dbtools/tabrix/logic/TabrixTables.h"

#include "common/db/OperatorPassword.h"
#include "common/db/Table.h"

#include "common/helpers/TextHelpers.h"

namespace talvo::tabrix {
namespace {

const QString kPassword = QStringLiteral("PWD");

StoredOperator FromRecord(const db::Record& row) {
    return {row.toString(kOperatorNameColumn),
            row.toString(kPassword),
            {row.toInt(QStringLiteral("Accesso1")), row.toInt(QStringLiteral("Accesso2")),
             row.toInt(QStringLiteral("Accesso3"))}};
}

db::Record RightsRecord(const OperatorRights& rights) {
    return {{QStringLiteral("Accesso1"), rights.accesso1},
            {QStringLiteral("Accesso2"), rights.accesso2},
            {QStringLiteral("Accesso3"), rights.accesso3}};
}

}  // namespace

bool IsMasterOperator(const QString& name) {
    return TrimSpaces(name).compare(QLatin1String("master"), Qt::CaseInsensitive) == 0;
}

std::optional<QString> StoredOperator::password() const {
    return db::DecodeOperatorPassword(storedPassword);
}

QStringList OperatorStore::names() const {
    const db::Table users = db::Table::open(folder_, kOperatorsTable);
    QStringList names;
    users.walk({kOperatorNameColumn}, [&](const db::Record& row) {
        names.append(row.toString(kOperatorNameColumn));
        return true;
    });
    return names;
}

std::optional<StoredOperator> OperatorStore::find(const QString& name) const {
    const db::Table users = db::Table::open(folder_, kOperatorsTable);
    const std::optional<db::Record> row = users.seek(kOperatorNameColumn, name);
    if (!row) return std::nullopt;
    return FromRecord(*row);
}

LoginOutcome OperatorStore::login(const QString& name, const QString& password) const {
    const std::optional<StoredOperator> stored = find(name);
    if (!stored) return {{}, TabrixText::UnknownOperator};
    const std::optional<QString> plain = stored->password();
    if (!plain || *plain != password) return {{}, TabrixText::WrongPassword};
    return {{true, stored->rights.mayReadOperators(), stored->rights.mayWriteOperators()},
            std::nullopt};
}

void OperatorStore::insert(const StoredOperator& row) {
    db::Table users = db::Table::open(folder_, kOperatorsTable);
    db::Record record = RightsRecord(row.rights);
    record.set(kOperatorNameColumn, row.name);
    record.set(kPassword, row.storedPassword);
    users.insert(record);
}

void OperatorStore::updateRights(const QString& name, const OperatorRights& rights) {
    db::Table users = db::Table::open(folder_, kOperatorsTable);
    users.update(kOperatorNameColumn, name, RightsRecord(rights));
}

void OperatorStore::updateStoredPassword(const QString& name, const QString& storedPassword) {
    db::Table users = db::Table::open(folder_, kOperatorsTable);
    users.update(kOperatorNameColumn, name, {{kPassword, storedPassword}});
}

int OperatorStore::remove(const QString& name) {
    db::Table users = db::Table::open(folder_, kOperatorsTable);
    return users.removeWhere(kOperatorNameColumn, TrimSpaces(name));
}

}  // namespace talvo::tabrix
