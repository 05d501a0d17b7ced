#pragma once

#include "common/db/Record.h"

#include <QString>

#include <vector>

namespace talvo {
class Dialogs;
}

namespace talvo::db {

struct DefaultRowsContext {
    QString dataFolder;  // the caller's data folder; QUESSA lies below it
    Dialogs& dialogs;
};

// Writes the default rows of one table and nothing when they are there:
//   "USERS.DB"  the operator "master" (all rights) in `folder`, or the data
//               folder when `folder` is empty;
//   "COMUNE.DB" the access-code row (PanelType 9) in the data folder;
//   "AVTEL.DB"  the dial-parameter sets 0..9 with their RICTONI.DB tone
//               windows in the QUESSA folder.
// Other names do nothing. Failures of USERS.DB and COMUNE.DB are thrown as
// DatabaseError; a failing dial-parameter set is shown as a warning and the
// next set goes on.
void CreateDefaultRows(const QString& table, const QString& folder,
                       const DefaultRowsContext& context);

class Table;

// Writes one dial-parameter set (`setRow`, into AVTEL.DB `sets`) together
// with its tone windows (`toneRows`, into RICTONI.DB `tones`, each given the
// set's new CodParam): a set is never found without its tones. Returns the
// new CodParam. Throws DatabaseError; nothing of the set is kept then.
qint64 WriteDialParameterSet(Table& sets, Table& tones, const Record& setRow,
                             const std::vector<Record>& toneRows);

// The INSERT the access-code row is written with; its values are bound.
inline constexpr auto kAccessCodeInsert =
    "INSERT INTO COMUNE (PANELTYPE, TOGOINTO, SERIALCLI) VALUES (?, ?, ?)";
inline constexpr int kAccessCodePanelType = 9;

}  // namespace talvo::db
