#include "common/db/SqlIdentifier.h"

#include "common/db/DatabaseError.h"

namespace talvo::db {

bool IsPlainIdentifier(const QString& name) {
    if (name.isEmpty() || name.size() > 128) return false;
    if (name.front().isDigit()) return false;
    for (const QChar ch : name) {
        const bool ascii = ch.unicode() < 128;
        if (!ascii || !(ch.isLetterOrNumber() || ch == QLatin1Char('_'))) return false;
    }
    return true;
}

QString QuoteIdentifier(const QString& name) {
    if (!IsPlainIdentifier(name))
        throw DatabaseError(QStringLiteral("Invalid table, field or index name: \"%1\"").arg(name));
    return QLatin1Char('"') + name + QLatin1Char('"');
}

QString QuoteIdentifierList(const QStringList& names) {
    QStringList quoted;
    quoted.reserve(names.size());
    for (const QString& name : names) quoted.append(QuoteIdentifier(name));
    return quoted.join(QStringLiteral(", "));
}

QStringList SplitFieldList(const QString& list) {
    QStringList names;
    for (const QString& part : list.split(QLatin1Char(','))) {
        const QString name = part.trimmed();
        if (!name.isEmpty()) names.append(name);
    }
    return names;
}

}  // namespace talvo::db
