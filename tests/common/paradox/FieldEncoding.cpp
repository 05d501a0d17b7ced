#include "tests/common/paradox/FieldEncoding.h"

#include <QDate>
#include <QDateTime>
#include <QStringEncoder>
#include <QTime>

#include <bit>
#include <cstring>

namespace talvo::paradox::testing {

namespace {

QByteArray BigEndian(quint64 bits, int bytes) {
    QByteArray out(bytes, '\0');
    for (int i = bytes - 1; i >= 0; --i, bits >>= 8) out[i] = static_cast<char>(bits & 0xFF);
    return out;
}

QByteArray Padded(QByteArray bytes, int width) {
    bytes.truncate(width);
    bytes.append(QByteArray(width - bytes.size(), '\0'));
    return bytes;
}

constexpr qint64 kMillisecondsPerDay = 86'400'000;

}  // namespace

QByteArray EncodingName(int codePage) {
    if (codePage >= 1250 && codePage <= 1258) return "windows-" + QByteArray::number(codePage);
    return "IBM" + QByteArray::number(codePage);
}

QByteArray EncodeInteger(qint64 value, int bytes) {
    QByteArray out = BigEndian(static_cast<quint64>(value), bytes);
    out[0] = static_cast<char>(out[0] ^ 0x80);
    return out;
}

QByteArray EncodeDouble(double value) {
    quint64 bits = std::bit_cast<quint64>(value);
    constexpr quint64 kSign = quint64{1} << 63;
    bits = (bits & kSign) ? ~bits : (bits | kSign);
    return BigEndian(bits, 8);
}

qint64 DayNumber(const QDate& date) { return QDate(1, 1, 1).daysTo(date) + 1; }

QByteArray EncodeBcd(const QString& decimal, int decimals) {
    QString text = decimal.trimmed();
    const bool negative = text.startsWith(u'-');
    if (negative) text.remove(0, 1);
    QString whole = text.section(u'.', 0, 0);
    QString fraction = text.section(u'.', 1, 1).leftJustified(decimals, u'0', true);
    const QString digits = (whole + fraction).rightJustified(32, u'0', true);

    QByteArray out(17, '\0');
    out[0] = static_cast<char>(negative ? decimals : (0x80 | decimals));
    for (int i = 0; i < 32; ++i) {
        int digit = digits[i].digitValue();
        if (negative) digit = 15 - digit;
        const int byte = 1 + i / 2;
        out[byte] = static_cast<char>(out[byte] | (i % 2 == 0 ? digit << 4 : digit));
    }
    return out;
}

int RecordWidth(char type, int size) {
    switch (type) {
        case 'A':
        case 'Y':
            return size;
        case 'S':
            return 2;
        case 'I':
        case '+':
        case 'D':
        case 'T':
            return 4;
        case 'N':
        case '$':
        case '@':
            return 8;
        case 'L':
            return 1;
        case '#':
            return 17;
        case 'M':
        case 'B':
        case 'F':
        case 'O':
        case 'G':
            return size + 10;
        default:
            return 0;
    }
}

QByteArray EncodeFixed(char type, int size, const QVariant& value, int codePage) {
    const int width = RecordWidth(type, size);
    if (value.isNull()) return QByteArray(width, '\0');
    switch (type) {
        case 'A': {
            QStringEncoder encoder(EncodingName(codePage).constData());
            return Padded(encoder.encode(value.toString()), width);
        }
        case 'Y':
            return Padded(value.toByteArray(), width);
        case 'S':
        case 'I':
        case '+':
            return EncodeInteger(value.toLongLong(), width);
        case 'N':
        case '$':
            return EncodeDouble(value.toDouble());
        case 'D':
            return EncodeInteger(DayNumber(value.toDate()), 4);
        case 'T':
            return EncodeInteger(value.toTime().msecsSinceStartOfDay(), 4);
        case '@': {
            const QDateTime stamp = value.toDateTime();
            return EncodeDouble(static_cast<double>(DayNumber(stamp.date()) * kMillisecondsPerDay +
                                                    stamp.time().msecsSinceStartOfDay()));
        }
        case 'L':
            return QByteArray(1, static_cast<char>(0x80 | (value.toBool() ? 1 : 0)));
        case '#':
            return EncodeBcd(value.toString(), size);
        default:
            return {};
    }
}

}  // namespace talvo::paradox::testing
