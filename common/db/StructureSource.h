#pragma once

#include "common/db/StructureDescription.h"

#include <QString>

namespace talvo::db {

// The readable source of the shipped description tables. One block per
// table, one keyword per line; '#' starts a comment:
//
//   version 3
//   table CLIENTI.DB            (or: table ZONE.DB in Talvo)
//     primary SerialCli         (comma-separated field list)
//     index IdxNome Nome        (name, then comma-separated field list)
//     field Nome CHAR 35        (name, local-SQL type, length for CHAR/BYTES)
//     field TitoloCol{1..50} CHAR 255   (a range writes one field per number)
//
// Throws DatabaseError with the line number on a malformed line.
[[nodiscard]] StructureDescription ParseStructureSource(const QString& text);
[[nodiscard]] StructureDescription ReadStructureSource(const QString& path);

}  // namespace talvo::db
