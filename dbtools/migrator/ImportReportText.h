#pragma once

#include "dbtools/migrator/ParadoxImport.h"
#include "dbtools/migrator/UpdaterTexts.h"

#include <QStringList>

namespace talvo::migrator {

// The import report in the user's language: a title naming the originals
// folder, per table the rows read and written with the fields dropped or
// left at their default and what went wrong, then the tables the structure
// does not know and the verdict.
[[nodiscard]] QStringList ImportReportLines(const ImportReport& report, const UpdaterTexts& texts);

}  // namespace talvo::migrator
