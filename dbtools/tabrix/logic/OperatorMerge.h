#pragma once

#include <QString>

namespace talvo::tabrix {

// True for the stored forms of the default passwords: the default master
// password's and the empty password's.
[[nodiscard]] bool IsDefaultStoredPassword(const QString& storedPassword);

// Brings the origin's operators into the destination when both databases
// hold users.db: each is updated by name or inserted, every field copied,
// except that a default password does not overwrite a destination
// operator's own one. One transaction. Throws DatabaseError.
void MergeOperators(const QString& originFolder, const QString& destinationFolder);

}  // namespace talvo::tabrix
