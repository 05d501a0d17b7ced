#pragma once

#include <QByteArray>

#include <optional>

namespace talvo::paradox {

// The encoding name QStringDecoder knows for a code page number from a table
// header (437, 850, 1252, ...), or nothing when Qt cannot decode that page.
[[nodiscard]] std::optional<QByteArray> EncodingForCodePage(int codePage);

}  // namespace talvo::paradox
