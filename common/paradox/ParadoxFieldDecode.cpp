#include "common/paradox/ParadoxFieldDecode.h"

#include <QDateTime>
#include <QStringDecoder>
#include <QTime>

#include <algorithm>
#include <bit>
#include <cmath>

namespace talvo::paradox {

namespace {

constexpr qint64 kJulianDayBeforeYearOne = 1721425;
constexpr qint64 kLastDay = 3652059;  // 31 December 9999
constexpr qint64 kMillisecondsPerDay = 86'400'000;
constexpr int kBcdDigits = 32;

QString Invalid(const Field& field, const QString& what) {
    return QStringLiteral("field %1 ('%2') %3")
        .arg(field.name, QChar::fromLatin1(field.letter()), what);
}

std::optional<QVariant> DecodeBcd(const Field& field, ByteView bytes, QString* whyNot) {
    // First byte: sign bit set for positive values. Then 32 digits, one per
    // nibble, the last `decimals` of them after the point; a negative value
    // stores each digit as 15 minus the digit.
    const bool negative = (bytes[0] & 0x80) == 0;
    QString digits;
    digits.reserve(kBcdDigits);
    for (std::size_t i = 1; i < bytes.size(); ++i) {
        for (const int nibble : {bytes[i] >> 4, bytes[i] & 0x0F}) {
            const int digit = negative ? 15 - nibble : nibble;
            if (digit > 9) {
                *whyNot = Invalid(field, QStringLiteral("holds a byte that is not a BCD digit"));
                return std::nullopt;
            }
            digits.append(QChar(u'0' + digit));
        }
    }
    const qsizetype pointAt = kBcdDigits - field.decimals;
    QString whole = digits.left(pointAt);
    while (whole.size() > 1 && whole.front() == u'0') whole.remove(0, 1);
    if (whole.isEmpty()) whole = QStringLiteral("0");
    QString text = whole;
    if (field.decimals > 0) text += u'.' + digits.mid(pointAt);
    const bool zero =
        std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c == u'0'; });
    return QVariant(negative && !zero ? u'-' + text : text);
}

}  // namespace

std::int64_t SignFlippedInteger(ByteView bytes) {
    // With the sign bit inverted the bytes hold the value plus half the
    // range, whatever the field's width (2 or 4 bytes).
    const std::int64_t half = std::int64_t{1} << (bytes.size() * 8 - 1);
    return static_cast<std::int64_t>(BigUnsigned(bytes)) - half;
}

double SignFlippedDouble(ByteView bytes) {
    std::uint64_t raw = BigUnsigned(bytes);
    constexpr std::uint64_t kSign = std::uint64_t{1} << 63;
    raw = (raw & kSign) ? raw ^ kSign : ~raw;
    return std::bit_cast<double>(raw);
}

QDate DateFromDayNumber(qint64 day) { return QDate::fromJulianDay(day + kJulianDayBeforeYearOne); }

std::optional<QVariant> DecodeField(const Field& field, ByteView bytes, QStringDecoder& text,
                                    QString* whyNot) {
    if (AllZero(bytes)) return QVariant();
    switch (field.type) {
        case FieldType::Alpha: {
            std::size_t end = 0;
            while (end < bytes.size() && bytes[end] != 0) ++end;
            return QVariant(
                text.decode(QByteArrayView(reinterpret_cast<const char*>(bytes.data()), end)));
        }
        case FieldType::Short:
            return QVariant::fromValue(static_cast<qint16>(SignFlippedInteger(bytes)));
        case FieldType::Long:
        case FieldType::AutoIncrement:
            return QVariant::fromValue(static_cast<qint32>(SignFlippedInteger(bytes)));
        case FieldType::Number:
        case FieldType::Money:
            return QVariant(SignFlippedDouble(bytes));
        case FieldType::Logical:
            return QVariant((bytes[0] ^ 0x80) != 0);
        case FieldType::Date: {
            const qint64 day = SignFlippedInteger(bytes);
            if (day < 1 || day > kLastDay) {
                *whyNot = Invalid(field, QStringLiteral("holds day %1, not a date").arg(day));
                return std::nullopt;
            }
            return QVariant(DateFromDayNumber(day));
        }
        case FieldType::Time: {
            const qint64 ms = SignFlippedInteger(bytes);
            if (ms < 0 || ms >= kMillisecondsPerDay) {
                *whyNot = Invalid(field, QStringLiteral("holds %1 ms, not a time of day").arg(ms));
                return std::nullopt;
            }
            return QVariant(QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
        }
        case FieldType::Timestamp: {
            // Milliseconds on the dates' day count: value / 86400000 is the
            // day number a date field would hold.
            const double value = SignFlippedDouble(bytes);
            const double day = std::floor(value / kMillisecondsPerDay);
            if (!std::isfinite(value) || day < 1 || day > kLastDay) {
                *whyNot = Invalid(field, QStringLiteral("holds %1, not a timestamp").arg(value));
                return std::nullopt;
            }
            const auto ms = static_cast<int>(value - day * kMillisecondsPerDay);
            return QVariant(QDateTime(DateFromDayNumber(static_cast<qint64>(day)),
                                      QTime::fromMSecsSinceStartOfDay(ms), Qt::UTC));
        }
        case FieldType::Bcd:
            return DecodeBcd(field, bytes, whyNot);
        case FieldType::Bytes:
            return QVariant(
                QByteArray(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)));
        case FieldType::Memo:
        case FieldType::Binary:
        case FieldType::FormattedMemo:
        case FieldType::Ole:
        case FieldType::Graphic:
            break;
    }
    *whyNot = Invalid(field, QStringLiteral("is a memo or blob, read through the .MB file"));
    return std::nullopt;
}

BlobPointer ReadBlobPointer(ByteView bytes) {
    const std::size_t leader = bytes.size() - 10;
    return {bytes.first(leader), LittleU32(bytes, leader), LittleU32(bytes, leader + 4)};
}

}  // namespace talvo::paradox
