#include "common/helpers/TextHelpers.h"

namespace talvo {

std::uint8_t SetBit(std::uint8_t& value, int bit, bool on) {
    if (bit < 0 || bit > 7) return value;
    const auto mask = static_cast<std::uint8_t>(1U << bit);
    value = on ? static_cast<std::uint8_t>(value | mask) : static_cast<std::uint8_t>(value & ~mask);
    return value;
}

bool TestBit(std::int64_t value, int bit) {
    if (bit < 0 || bit > 31) return false;
    return ((static_cast<std::uint64_t>(value) >> bit) & 1U) != 0;
}

Nibbles SplitNibbles(std::uint8_t value) {
    return {static_cast<std::uint8_t>(value >> 4), static_cast<std::uint8_t>(value & 0x0F)};
}

QString StripMenuChars(const QString& text) {
    QString result = text;
    result.remove(QLatin1Char('&'));
    result.remove(QLatin1Char('.'));
    return result;
}

QString TrimSpaces(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' ')) ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' ')) --last;
    return text.mid(first, last - first);
}

QString PadLeft(const QString& text, int width, QChar fill) {
    if (text.size() >= width) return text;
    return QString(width - text.size(), fill) + text;
}

QString PadRight(const QString& text, int width, QChar fill) {
    if (text.size() >= width) return text;
    return text + QString(width - text.size(), fill);
}

QString CentrePad(const QString& text, int width, QChar fill) {
    const QString trimmed = TrimSpaces(text);
    const qsizetype side = width > trimmed.size() ? (width - trimmed.size()) / 2 : 0;
    const QString padding(side, fill);
    return (padding + trimmed + padding).left(width < 0 ? 0 : width);
}

QString JoinPath(const QString& folder, const QString& name) {
    const QChar backslash = QLatin1Char('\\');
    if (folder.endsWith(backslash) || name.startsWith(backslash)) return folder + name;
    return folder + backslash + name;
}

bool IsPlainName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    for (const QChar c : name)
        if (c == QLatin1Char('\\') || c == QLatin1Char('/') || c == QLatin1Char(':') ||
            c.unicode() == 0)
            return false;
    return true;
}

int CentredOffset(int outerSize, int innerSize) { return (outerSize - innerSize) / 2; }

}  // namespace talvo
