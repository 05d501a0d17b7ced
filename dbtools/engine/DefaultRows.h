#pragma once

#include <QString>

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

// The INSERT the access-code row is written with; its values are bound.
inline constexpr auto kAccessCodeInsert =
    "INSERT INTO COMUNE (PANELTYPE, TOGOINTO, SERIALCLI) VALUES (?, ?, ?)";
inline constexpr int kAccessCodePanelType = 9;

}  // namespace talvo::db
