#pragma once

#include <QString>

namespace harbo32 {

// The buffer contract of DoSceltaLingua: 8-bit text (UTF-8 here),
// zero-terminated, at most kLanguageBufferSize bytes with the zero.

// The name in the buffer up to its zero, blanks trimmed on both sides.
[[nodiscard]] QString ReadLanguageBuffer(const char* buffer);

// Writes `name` and the zero. A name that does not fit leaves the buffer
// untouched and returns false, so the caller keeps its language.
bool WriteLanguageBuffer(char* buffer, const QString& name);

}  // namespace harbo32
