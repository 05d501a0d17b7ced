#pragma once

#include <QString>

namespace talvo::tabrix {

// The access code of the database in `folder`, read from its COMUNE.DB
// (upper case; empty when the database asks for none). An older database
// with only a PanelType 1 row gets its PanelType 9 row written; the rows of
// PanelType 1 and 0 are then removed. A table with rows but no code row
// yields eight zeros, which no typed text matches. A database error means
// no code.
[[nodiscard]] QString ReadDatabaseAccessCode(const QString& folder);

// The password dialog's test: the typed text, upper-cased, is the code.
[[nodiscard]] bool AccessCodeMatches(const QString& typed, const QString& code);

}  // namespace talvo::tabrix
