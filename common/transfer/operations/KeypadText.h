#pragma once

#include <QString>

#include <optional>

namespace talvo::transfer {

// One line of a keypad language file, as far as the line itself decides.
struct KeypadLine {
    bool comment = false;  // "//": keeps its number, sends nothing
    QChar alignment;       // 'C', 'L', 'R' or anything else
    int width = 16;        // characters 2-3, 16 when they are no number
    QString text;          // characters 4 on
};

[[nodiscard]] KeypadLine ParseKeypadLine(const QString& line);

// The keypad moves at most this many characters per text.
inline constexpr int kKeypadTextMaximum = 16;

// The text as aligned in its field: centred (trimmed, (W - length) div 2
// blanks each side, cut to W), left or right (padded with blanks to W);
// another letter leaves the text as it is. Cut to W.
[[nodiscard]] QString AlignKeypadText(QChar alignment, int width, const QString& text);

// The bytes a keypad receives for a line's text: its first W characters,
// with blanks after them when alignment left fewer (another letter, or an
// odd difference when centring), so the keypad's field is always filled.
[[nodiscard]] QString KeypadFieldText(QChar alignment, int width, const QString& text);

// Lines 2-25 stand for the names of zones 1-24.
[[nodiscard]] std::optional<int> ZoneOfKeypadLine(int lineNumber);

}  // namespace talvo::transfer
