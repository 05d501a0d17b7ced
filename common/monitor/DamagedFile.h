#pragma once

#include <QString>

#include <optional>

namespace talvo::monitor {

// Keeps a copy of a damaged file beside it ("X.damaged", then "X.damaged-2",
// …) before the program goes on with what it could read and a later save
// replaces the file. A copy identical to one kept earlier is not made again,
// so restarting with the same damaged file does not pile up copies.
// Returns the copy's path, or nothing when no copy could be made.
[[nodiscard]] std::optional<QString> KeepDamagedFileAside(const QString& path);

}  // namespace talvo::monitor
