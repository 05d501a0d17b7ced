#include "common/transfer/operations/KeypadText.h"

#include <algorithm>

namespace talvo::transfer {

KeypadLine ParseKeypadLine(const QString& line) {
    KeypadLine parsed;
    if (line.startsWith(QStringLiteral("//"))) {
        parsed.comment = true;
        return parsed;
    }
    parsed.alignment = line.isEmpty() ? QChar() : line.at(0);
    bool ok = false;
    const int width = line.mid(1, 2).toInt(&ok);
    parsed.width = ok ? width : kKeypadTextMaximum;
    parsed.text = line.mid(3);
    return parsed;
}

QString AlignKeypadText(QChar alignment, int width, const QString& text) {
    const int w = std::max(width, 0);
    switch (alignment.toLatin1()) {
        case 'C': {
            const QString trimmed = text.trimmed();
            if (trimmed.size() >= w) return trimmed.left(w);
            const QString side((w - trimmed.size()) / 2, QLatin1Char(' '));
            return side + trimmed + side;
        }
        case 'L':
            return text.leftJustified(w, QLatin1Char(' '), true);
        case 'R':
            return text.rightJustified(w, QLatin1Char(' ')).left(w);
        default:
            return text.left(w);
    }
}

QString KeypadFieldText(QChar alignment, int width, const QString& text) {
    const int w = std::clamp(width, 0, kKeypadTextMaximum);
    return AlignKeypadText(alignment, w, text).leftJustified(w, QLatin1Char(' '), true);
}

std::optional<int> ZoneOfKeypadLine(int lineNumber) {
    if (lineNumber >= 2 && lineNumber <= 25) return lineNumber - 2;
    return std::nullopt;
}

}  // namespace talvo::transfer
