#pragma once

#include <QChar>
#include <QString>

#include <cstdint>

namespace talvo {

// String, path and bit helpers shared by every program. Paths use the
// programs' own backslash notation; NativePath turns them into real paths.

// Sets (on) or clears bit 0..7 of `value` and returns the new byte.
std::uint8_t SetBit(std::uint8_t& value, int bit, bool on);
// True when bit 0..31 of `value` is set; other bit numbers read as clear.
[[nodiscard]] bool TestBit(std::int64_t value, int bit);

struct Nibbles {
    std::uint8_t high;
    std::uint8_t low;
};
[[nodiscard]] Nibbles SplitNibbles(std::uint8_t value);

// Removes every '&' and '.', turning a menu caption into a title.
[[nodiscard]] QString StripMenuChars(const QString& text);
// Removes leading and trailing blanks (character 32 only; tabs stay).
[[nodiscard]] QString TrimSpaces(const QString& text);

// Fill characters are prepended (PadLeft) or appended (PadRight) until the
// width is reached; a longer text comes back unchanged.
[[nodiscard]] QString PadLeft(const QString& text, int width, QChar fill);
[[nodiscard]] QString PadRight(const QString& text, int width, QChar fill);
// Trims blanks, puts (width - length) div 2 fill characters on both sides,
// then cuts the result to `width`.
[[nodiscard]] QString CentrePad(const QString& text, int width, QChar fill);

// folder + "\" + name, the backslash only when neither side brings one.
[[nodiscard]] QString JoinPath(const QString& folder, const QString& name);

// A name that can only stand for one folder or file inside its parent: not
// empty, not "." or "..", without '\', '/', ':' or NUL. Names read from files
// and settings pass this before they become part of a path.
[[nodiscard]] bool IsPlainName(const QString& name);

// Offset that places something of `innerSize` in the middle of `outerSize`,
// rounded toward zero (negative when it does not fit).
[[nodiscard]] int CentredOffset(int outerSize, int innerSize);

}  // namespace talvo
