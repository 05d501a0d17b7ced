#pragma once

#include <QByteArray>
#include <QVariant>

namespace talvo::paradox::testing {

// Writes field values the way Paradox stores them, for building tables in
// tests. Independent of the reader's decoding so that the two check each
// other. A null QVariant gives a blank (all zero bytes).

// The encoding name for a code page number (437, 850, 852, 1252).
[[nodiscard]] QByteArray EncodingName(int codePage);

// Integers of 2 or 4 bytes: big-endian with the sign bit inverted.
[[nodiscard]] QByteArray EncodeInteger(qint64 value, int bytes);
// Doubles: big-endian; positives with the sign bit set, negatives complemented.
[[nodiscard]] QByteArray EncodeDouble(double value);
// Days with 1 January of year 1 as day 1.
[[nodiscard]] qint64 DayNumber(const QDate& date);
// '#' fields: 17 bytes, sign byte then 32 BCD digits, `decimals` of them after
// the point. `decimal` is text such as "-12.5".
[[nodiscard]] QByteArray EncodeBcd(const QString& decimal, int decimals);

// Bytes a field takes in a record: `size` is the width of 'A' and 'Y', the
// decimals of '#', the leader length of memos and blobs ('M', 'B', 'F', 'O',
// 'G': leader plus 10 bytes of reference).
[[nodiscard]] int RecordWidth(char type, int size);

// The record bytes for a fixed-size field ('A', 'N', '$', 'S', 'I', '+', 'D',
// 'T', '@', 'L', '#', 'Y'); `size` is the width of 'A' and 'Y', the decimals
// of '#'. Text is encoded in `codePage`.
[[nodiscard]] QByteArray EncodeFixed(char type, int size, const QVariant& value, int codePage);

}  // namespace talvo::paradox::testing
