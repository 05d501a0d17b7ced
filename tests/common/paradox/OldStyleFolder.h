#pragma once

#include "common/db/StructureDescription.h"

#include <QString>

#include <map>

namespace talvo::paradox::testing {

// A data folder as the earlier programs left it: a Paradox table for every
// table of a structure description, filled with `customers` customers, their
// configuration rows (as many per section as the console keeps), events and
// maintenance-register lines. Shared by the import tests and benchmark.
struct OldStyleFolderOptions {
    int customers = 10;
    int eventsPerCustomer = 20;
    int registerLinesPerCustomer = 2;
    // Customer codes (SerialCli) start here and go up in steps of two, so a
    // renumbering import shows.
    int firstSerial = 101;
};

// Rows per table, keyed by the table's path below the data folder
// ("Clienti.DB", "Talvo/Zone.DB").
using OldStyleRowCounts = std::map<QString, qint64>;

// The Clienti table of the earlier programs has a field the current
// structure does not ("Fax") and lacks one it has ("Rel_firmware").
inline const QString kLegacyOnlyField = QStringLiteral("Fax");
inline const QString kFieldMissingFromLegacy = QStringLiteral("Rel_firmware");

// Writes the tables into `dataFolder` (created when missing). Throws
// std::runtime_error when a file cannot be written.
OldStyleRowCounts WriteOldStyleFolder(const QString& dataFolder,
                                      const db::StructureDescription& description,
                                      const OldStyleFolderOptions& options);

}  // namespace talvo::paradox::testing
