#include "common/db/AccessCode.h"

namespace talvo::db {

int AccessCodeGenerator::drawBelow(int n) {
    seed_ = seed_ * 134775813u + 1u;
    if (n <= 0) return 0;
    return static_cast<int>((static_cast<std::uint64_t>(seed_) * static_cast<std::uint64_t>(n)) >>
                            32);
}

QString EncodeAccessCode(const QString& plain) {
    const QString code = plain.left(8);
    const auto length = static_cast<int>(code.size());
    AccessCodeGenerator generator(static_cast<std::uint32_t>(length));
    QString first;
    QString second;
    for (const QChar ch : code) {
        const int c = ch.unicode() > 128 ? 128 : ch.unicode();
        const int r = generator.drawBelow(128 - c);
        first += QChar(static_cast<char16_t>(c + r));
        second += QChar(static_cast<char16_t>(128 - c));
    }
    // Filler characters 1..127 hide the length; a zero draw is repeated.
    auto filler = [&generator] {
        int drawn = 0;
        while (drawn == 0) drawn = generator.drawBelow(128);
        return QChar(static_cast<char16_t>(drawn));
    };
    while (first.size() < 8) {
        first += filler();
        second += filler();
    }
    return first + second;
}

QString DecodeAccessCode(const QString& stored, int length) {
    if (stored.trimmed().isEmpty() || length <= 0 || stored.size() < 8 + length) return {};
    AccessCodeGenerator generator(static_cast<std::uint32_t>(length));
    QString plain;
    for (int i = 0; i < length; ++i) {
        const int d = stored.at(i + 8).unicode();
        const int r = generator.drawBelow(d);
        plain += QChar(static_cast<char16_t>(stored.at(i).unicode() - r));
    }
    bool numeric = false;
    if (plain.toInt(&numeric) == kNoPasswordCode && numeric) return {};
    return plain;
}

}  // namespace talvo::db
