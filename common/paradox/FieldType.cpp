#include "common/paradox/FieldType.h"

namespace talvo::paradox {

namespace {

// The pointer after a blob's leader: offset/index, length, modification number.
constexpr int kBlobPointerBytes = 10;
// A '#' field always takes 17 bytes; its size byte counts decimals instead.
constexpr int kBcdBytes = 17;
constexpr int kBcdMaxDecimals = 32;

std::optional<int> FixedSize(FieldType type) {
    switch (type) {
        case FieldType::Short:
            return 2;
        case FieldType::Long:
        case FieldType::AutoIncrement:
        case FieldType::Date:
        case FieldType::Time:
            return 4;
        case FieldType::Number:
        case FieldType::Money:
        case FieldType::Timestamp:
            return 8;
        case FieldType::Logical:
            return 1;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<FieldType> FieldTypeFromCode(std::uint8_t code) {
    switch (code) {
        case 0x01:
            return FieldType::Alpha;
        case 0x02:
            return FieldType::Date;
        case 0x03:
            return FieldType::Short;
        case 0x04:
            return FieldType::Long;
        case 0x05:
            return FieldType::Money;
        case 0x06:
            return FieldType::Number;
        case 0x09:
            return FieldType::Logical;
        case 0x0C:
            return FieldType::Memo;
        case 0x0D:
            return FieldType::Binary;
        case 0x0E:
            return FieldType::FormattedMemo;
        case 0x0F:
            return FieldType::Ole;
        case 0x10:
            return FieldType::Graphic;
        case 0x14:
            return FieldType::Time;
        case 0x15:
            return FieldType::Timestamp;
        case 0x16:
            return FieldType::AutoIncrement;
        case 0x17:
            return FieldType::Bcd;
        case 0x18:
            return FieldType::Bytes;
        default:
            return std::nullopt;
    }
}

bool IsBlob(FieldType type) {
    switch (type) {
        case FieldType::Memo:
        case FieldType::Binary:
        case FieldType::FormattedMemo:
        case FieldType::Ole:
        case FieldType::Graphic:
            return true;
        default:
            return false;
    }
}

std::optional<Field> MakeField(FieldType type, std::uint8_t sizeByte, QString* whyNot) {
    const auto refuse = [&](const QString& reason) -> std::optional<Field> {
        if (whyNot) *whyNot = reason;
        return std::nullopt;
    };
    Field field;
    field.type = type;
    if (type == FieldType::Bcd) {
        if (sizeByte > kBcdMaxDecimals)
            return refuse(QStringLiteral("a '#' field cannot have %1 decimals").arg(sizeByte));
        field.size = kBcdBytes;
        field.decimals = sizeByte;
        return field;
    }
    if (const auto fixed = FixedSize(type)) {
        if (sizeByte != *fixed)
            return refuse(QStringLiteral("a '%1' field takes %2 bytes, the header says %3")
                              .arg(QChar::fromLatin1(static_cast<char>(type)))
                              .arg(*fixed)
                              .arg(sizeByte));
        field.size = sizeByte;
        return field;
    }
    const int minimum = IsBlob(type) ? kBlobPointerBytes : 1;
    if (sizeByte < minimum)
        return refuse(QStringLiteral("a '%1' field cannot be %2 bytes long")
                          .arg(QChar::fromLatin1(static_cast<char>(type)))
                          .arg(sizeByte));
    field.size = sizeByte;
    return field;
}

}  // namespace talvo::paradox
