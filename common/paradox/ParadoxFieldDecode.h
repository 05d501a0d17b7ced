#pragma once

#include "common/paradox/ByteOrder.h"
#include "common/paradox/FieldType.h"

#include <QDate>
#include <QVariant>

#include <optional>

class QStringDecoder;

namespace talvo::paradox {

// Numbers are stored big-endian with the sign bit inverted, so that a blank
// (all zero bytes) differs from every value and bytes sort like numbers.
// Negative floating-point numbers are stored fully complemented for the same
// reason.
[[nodiscard]] std::int64_t SignFlippedInteger(ByteView bytes);
[[nodiscard]] double SignFlippedDouble(ByteView bytes);

// Dates count days with 1 January of year 1 as day 1.
[[nodiscard]] QDate DateFromDayNumber(qint64 day);

// Decodes the bytes of one field that is not a memo or blob. Returns a null
// QVariant for a blank field, and nothing (with `whyNot` set) when the bytes
// cannot be a value of the type.
[[nodiscard]] std::optional<QVariant> DecodeField(const Field& field, ByteView bytes,
                                                  QStringDecoder& text, QString* whyNot);

// The 10 bytes after a memo or blob leader.
struct BlobPointer {
    ByteView leader;
    // 0 when the whole value is in the leader; else the offset of its .MB
    // block with, in the low byte, 0xFF for a block of its own or the slot
    // of a sub-allocated block.
    std::uint32_t location = 0;
    std::uint32_t length = 0;

    [[nodiscard]] bool blank() const { return length == 0; }
    [[nodiscard]] bool inLeader() const { return location == 0; }
};

// Splits a memo or blob field's bytes (at least 10) into leader and pointer.
[[nodiscard]] BlobPointer ReadBlobPointer(ByteView bytes);

}  // namespace talvo::paradox
