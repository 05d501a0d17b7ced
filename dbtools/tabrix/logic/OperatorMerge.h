#pragma once

#include "dbtools/tabrix/logic/OperatorRights.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace talvo {
class Dialogs;
}

namespace talvo::tabrix {

class TabrixTexts;

// True for the stored forms of the default passwords: the default master
// password's and the empty password's.
[[nodiscard]] bool IsDefaultStoredPassword(const QString& storedPassword);

// The origin's operators the destination lacks (to be added) and those it
// already holds (left as they are), in the origin's order. Names compare
// trimmed and without regard to case: "MASTER" from the origin is the
// destination's "master". Both empty unless both databases hold users.db.
struct OperatorMergePlan {
    QStringList added;
    QStringList kept;
};
[[nodiscard]] OperatorMergePlan PlanOperatorMerge(const QString& originFolder,
                                                  const QString& destinationFolder);

// Copies the origin's operators the destination lacks, every field, in one
// transaction. An operator the destination holds keeps its password and its
// rights: copying customers must never hand the destination's accounts (its
// master first) to whoever set up the origin. Throws DatabaseError.
OperatorMergePlan MergeOperators(const QString& originFolder, const QString& destinationFolder);

// Before a run that would add operators to the destination: a login (asked
// through `login`) of an origin operator with the right to write operators.
// True when no operator would be added or the login grants it; false, after
// saying so, when it does not. Throws DatabaseError.
bool AuthorizeOperatorMerge(const QString& originFolder, const QString& destinationFolder,
                            const std::function<LoginGrant()>& login, Dialogs& dialogs,
                            const TabrixTexts& texts);

}  // namespace talvo::tabrix
