#pragma once

#include <QString>

#include <array>
#include <vector>

namespace talvo::db {

// One row of DBsTRUCT2: a field of a described table, with the key and index
// columns that only some rows carry.
struct StructureFieldRow {
    QString name;
    QString type;
    int length = 0;
    QString primary;
    std::array<QString, 3> secondary;      // Sec1..Sec3
    std::array<QString, 3> secondaryName;  // Sec1Name..Sec3Name
};

// One row of DBSTRUCT1 with the field rows of its table.
struct StructureTable {
    int number = 0;
    QString fileName;  // with extension, e.g. "CLIENTI.DB"
    QString path;      // sub-folder of the database, empty for the folder itself
    std::vector<StructureFieldRow> fields;
};

struct StructureDescription {
    int version = 0;
    std::vector<StructureTable> tables;
};

// File names of the two description tables.
inline const QString kStructureTablesFile = QStringLiteral("DBSTRUCT1.DB");
inline const QString kStructureFieldsFile = QStringLiteral("DBsTRUCT2.DB");

}  // namespace talvo::db
