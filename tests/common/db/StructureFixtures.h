#pragma once

#include "common/db/StructureDescription.h"

#include <QString>

namespace talvo::db::test {

// A description field row; key and index columns are set by the caller.
inline StructureFieldRow Field(const QString& name, const QString& type, int length = 0) {
    StructureFieldRow row;
    row.name = name;
    row.type = type;
    row.length = length;
    return row;
}

inline StructureTable DescribedTable(int number, const QString& fileName, const QString& path,
                                     std::vector<StructureFieldRow> fields) {
    return {number, fileName, path, std::move(fields)};
}

}  // namespace talvo::db::test
