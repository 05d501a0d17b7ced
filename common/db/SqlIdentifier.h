#pragma once

#include <QString>
#include <QStringList>

namespace talvo::db {

// Table, column and index names reach SQL text only through these: a name is
// accepted when it is a plain identifier (letters, digits, underscore, not
// starting with a digit) and is then written in double quotes.
[[nodiscard]] bool IsPlainIdentifier(const QString& name);
// Throws DatabaseError naming the offending text.
[[nodiscard]] QString QuoteIdentifier(const QString& name);
// "a, b" → "\"a\", \"b\"" after validating every name.
[[nodiscard]] QString QuoteIdentifierList(const QStringList& names);
// Splits a comma-separated field list of the structure tables, trimming each
// name and dropping empty ones.
[[nodiscard]] QStringList SplitFieldList(const QString& list);

}  // namespace talvo::db
