#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace talvo {

// Text files of the suite are 8-bit, decoded line by line: a line is UTF-8
// when its bytes are valid UTF-8, else Windows-1252. Written files are
// always UTF-8.
[[nodiscard]] QString DecodeText(const QByteArray& bytes);
[[nodiscard]] QString DecodeWindows1252(const QByteArray& bytes);
[[nodiscard]] QByteArray EncodeWindows1252(const QString& text);

// Splits on CR LF or a lone LF; a final line without terminator is kept, an
// empty tail after the last terminator is not.
[[nodiscard]] QStringList SplitLines(const QString& text);

// Reads a whole file (path already native). On failure returns nullopt and
// puts a message naming the file and the reason into *error.
[[nodiscard]] std::optional<QString> ReadTextFile(const QString& path, QString* error = nullptr);
[[nodiscard]] std::optional<QStringList> ReadTextLines(const QString& path,
                                                       QString* error = nullptr);

// Writes `bytes` to a temporary file beside `path` and renames it over
// `path`: a crash leaves the old file or the new one, never a part.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Writes lines joined by CR LF, replacing the file atomically.
bool WriteTextLines(const QString& path, const QStringList& lines, QString* error = nullptr);
bool WriteTextFile(const QString& path, const QString& text, QString* error = nullptr);

}  // namespace talvo
