#pragma once

#include <QString>

#include <optional>

namespace talvo::db {

// Stored form of an operator password in users.db: the first 8 characters,
// padded on the left with '\' to 8, as an 8×8 bit matrix transposed and
// written as 16 upper-case hexadecimal digits.
[[nodiscard]] QString EncodeOperatorPassword(const QString& password);
// Reverses it (blanks trimmed, '\' read as blank, trimmed again); nullopt
// for a stored value that is not 16 hexadecimal digits.
[[nodiscard]] std::optional<QString> DecodeOperatorPassword(const QString& stored);

}  // namespace talvo::db
