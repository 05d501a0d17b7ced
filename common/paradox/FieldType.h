#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace talvo::paradox {

// Paradox field types; the value is the letter Paradox shows for the type.
enum class FieldType : char {
    Alpha = 'A',
    Number = 'N',
    Money = '$',
    Short = 'S',
    Long = 'I',
    AutoIncrement = '+',
    Date = 'D',
    Time = 'T',
    Timestamp = '@',
    Logical = 'L',
    Bcd = '#',
    Bytes = 'Y',
    Memo = 'M',
    Binary = 'B',
    FormattedMemo = 'F',
    Ole = 'O',
    Graphic = 'G',
};

struct Field {
    QString name;
    FieldType type = FieldType::Alpha;
    // Bytes the field takes in a record. For memo and blob kinds that is the
    // leader plus the 10-byte pointer into the .MB file.
    int size = 0;
    // Digits after the decimal point of a '#' field; 0 for the other types.
    int decimals = 0;

    [[nodiscard]] char letter() const { return static_cast<char>(type); }
};

// The type for a field-type byte of the header, if it is one this reader knows.
[[nodiscard]] std::optional<FieldType> FieldTypeFromCode(std::uint8_t code);

// Memo and blob kinds keep their value (or its start) in a leader and the
// rest in the .MB file.
[[nodiscard]] bool IsBlob(FieldType type);

// Builds the field for a header entry, or says why the size byte cannot be
// right for the type.
[[nodiscard]] std::optional<Field> MakeField(FieldType type, std::uint8_t sizeByte,
                                             QString* whyNot);

}  // namespace talvo::paradox
