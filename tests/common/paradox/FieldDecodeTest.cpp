#include "common/paradox/ParadoxFieldDecode.h"

#include <QDateTime>
#include <QStringDecoder>
#include <QTime>

#include <gtest/gtest.h>

#include <initializer_list>

namespace talvo::paradox {
namespace {

QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (const int value : values) out.append(static_cast<char>(value));
    return out;
}

Field MakeTestField(FieldType type, int size, int decimals = 0) {
    Field field;
    field.name = QStringLiteral("F");
    field.type = type;
    field.size = size;
    field.decimals = decimals;
    return field;
}

struct DecodeCase {
    const char* label;
    Field field;
    QByteArray raw;
    QVariant expected;
};

// Stored forms taken from the format descriptions: big-endian, sign bit
// inverted, days since 1 January of year 1, milliseconds for times.
std::vector<DecodeCase> DecodeCases() {
    const Field shortField = MakeTestField(FieldType::Short, 2);
    const Field longField = MakeTestField(FieldType::Long, 4);
    const Field number = MakeTestField(FieldType::Number, 8);
    const Field date = MakeTestField(FieldType::Date, 4);
    const Field bcd2 = MakeTestField(FieldType::Bcd, 17, 2);
    const QByteArray bcdBody(14, '\0');
    const QByteArray bcdNegativeBody(14, '\xFF');
    return {
        {"short 1", shortField, Bytes({0x80, 0x01}), QVariant::fromValue<qint16>(1)},
        {"short 256", shortField, Bytes({0x81, 0x00}), QVariant::fromValue<qint16>(256)},
        {"short -1", shortField, Bytes({0x7F, 0xFF}), QVariant::fromValue<qint16>(-1)},
        {"short -2", shortField, Bytes({0x7F, 0xFE}), QVariant::fromValue<qint16>(-2)},
        {"short zero", shortField, Bytes({0x80, 0x00}), QVariant::fromValue<qint16>(0)},
        {"short lowest", shortField, Bytes({0x00, 0x01}), QVariant::fromValue<qint16>(-32767)},
        {"long 1", longField, Bytes({0x80, 0, 0, 1}), QVariant::fromValue<qint32>(1)},
        {"long -1", longField, Bytes({0x7F, 0xFF, 0xFF, 0xFF}), QVariant::fromValue<qint32>(-1)},
        {"long 100000", longField, Bytes({0x80, 0x01, 0x86, 0xA0}),
         QVariant::fromValue<qint32>(100000)},
        {"autoincrement 7", MakeTestField(FieldType::AutoIncrement, 4), Bytes({0x80, 0, 0, 7}),
         QVariant::fromValue<qint32>(7)},
        {"number 100.5", number, Bytes({0xC0, 0x59, 0x20, 0, 0, 0, 0, 0}), QVariant(100.5)},
        {"number -100.5", number, Bytes({0x3F, 0xA6, 0xDF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
         QVariant(-100.5)},
        {"number zero is not blank", number, Bytes({0x80, 0, 0, 0, 0, 0, 0, 0}), QVariant(0.0)},
        {"money 100.5", MakeTestField(FieldType::Money, 8),
         Bytes({0xC0, 0x59, 0x20, 0, 0, 0, 0, 0}), QVariant(100.5)},
        {"date 728783", date, Bytes({0x80, 0x0B, 0x1E, 0xCF}), QVariant(QDate(1996, 5, 4))},
        {"date 36160", date, Bytes({0x80, 0x00, 0x8D, 0x40}), QVariant(QDate(100, 1, 1))},
        {"date 36161", date, Bytes({0x80, 0x00, 0x8D, 0x41}), QVariant(QDate(100, 1, 2))},
        {"date day 1", date, Bytes({0x80, 0, 0, 1}), QVariant(QDate(1, 1, 1))},
        {"time 01:23:45.678", MakeTestField(FieldType::Time, 4), Bytes({0x80, 0x4C, 0xAF, 0x8E}),
         QVariant(QTime(1, 23, 45, 678))},
        {"timestamp 1996-05-04 12:30:15", MakeTestField(FieldType::Timestamp, 8),
         Bytes({0xC2, 0xCC, 0xA2, 0x4F, 0xBD, 0xA1, 0xEC, 0x00}),
         QVariant(QDateTime(QDate(1996, 5, 4), QTime(12, 30, 15), Qt::UTC))},
        {"logical true", MakeTestField(FieldType::Logical, 1), Bytes({0x81}), QVariant(true)},
        {"logical false", MakeTestField(FieldType::Logical, 1), Bytes({0x80}), QVariant(false)},
        {"bcd 12.50", bcd2, Bytes({0x82}) + bcdBody + Bytes({0x12, 0x50}),
         QVariant(QStringLiteral("12.50"))},
        {"bcd -12.50", bcd2, Bytes({0x02}) + bcdNegativeBody + Bytes({0xED, 0xAF}),
         QVariant(QStringLiteral("-12.50"))},
        {"bcd 0.07", bcd2, Bytes({0x82}) + bcdBody + Bytes({0x00, 0x07}),
         QVariant(QStringLiteral("0.07"))},
        {"bcd integer 9", MakeTestField(FieldType::Bcd, 17, 0),
         Bytes({0x80}) + bcdBody + Bytes({0x00, 0x09}), QVariant(QStringLiteral("9"))},
        {"alpha stops at the first zero", MakeTestField(FieldType::Alpha, 6),
         Bytes({'Z', 'o', 'n', 'a', 0, 'x'}), QVariant(QStringLiteral("Zona"))},
        {"alpha in windows-1252", MakeTestField(FieldType::Alpha, 5),
         Bytes({'C', 'a', 'f', 0xE9, 0}), QVariant(QStringLiteral("Caf\u00e9"))},
        {"bytes keep their width", MakeTestField(FieldType::Bytes, 3), Bytes({0x00, 0x01, 0x00}),
         QVariant(Bytes({0x00, 0x01, 0x00}))},
    };
}

TEST(ParadoxFieldDecode, StoredFormsFromTheDescriptions) {
    QStringDecoder text("windows-1252");
    for (const DecodeCase& c : DecodeCases()) {
        QString whyNot;
        const auto value = DecodeField(c.field, ViewOf(c.raw), text, &whyNot);
        ASSERT_TRUE(value.has_value()) << c.label << ": " << whyNot.toStdString();
        EXPECT_FALSE(value->isNull()) << c.label;
        EXPECT_EQ(value->metaType(), c.expected.metaType()) << c.label;
        EXPECT_EQ(*value, c.expected) << c.label << ": got " << value->toString().toStdString();
    }
}

TEST(ParadoxFieldDecode, AllZeroBytesAreBlankForEveryType) {
    QStringDecoder text("windows-1252");
    const std::vector<Field> fields = {
        MakeTestField(FieldType::Alpha, 4),     MakeTestField(FieldType::Short, 2),
        MakeTestField(FieldType::Long, 4),      MakeTestField(FieldType::AutoIncrement, 4),
        MakeTestField(FieldType::Number, 8),    MakeTestField(FieldType::Money, 8),
        MakeTestField(FieldType::Date, 4),      MakeTestField(FieldType::Time, 4),
        MakeTestField(FieldType::Timestamp, 8), MakeTestField(FieldType::Logical, 1),
        MakeTestField(FieldType::Bcd, 17, 2),   MakeTestField(FieldType::Bytes, 5)};
    for (const Field& field : fields) {
        const QByteArray zeros(field.size, '\0');
        QString whyNot;
        const auto value = DecodeField(field, ViewOf(zeros), text, &whyNot);
        ASSERT_TRUE(value.has_value()) << field.letter();
        EXPECT_TRUE(value->isNull())
            << field.letter() << " gave " << value->toString().toStdString();
    }
}

TEST(ParadoxFieldDecode, BytesThatCannotBeAValueAreRefusedWithTheFieldName) {
    QStringDecoder text("windows-1252");
    struct Bad {
        Field field;
        QByteArray raw;
    };
    const std::vector<Bad> cases = {
        {MakeTestField(FieldType::Date, 4), Bytes({0x80, 0, 0, 0})},           // day 0
        {MakeTestField(FieldType::Date, 4), Bytes({0x7F, 0xFF, 0xFF, 0xFF})},  // day -1
        {MakeTestField(FieldType::Date, 4), Bytes({0x80, 0x38, 0x00, 0x00})},  // past year 9999
        {MakeTestField(FieldType::Time, 4), Bytes({0x85, 0x26, 0x5C, 0x00})},  // 24:00:00
        {MakeTestField(FieldType::Time, 4), Bytes({0x7F, 0xFF, 0xFF, 0xFF})},  // -1 ms
        {MakeTestField(FieldType::Bcd, 17, 2),
         Bytes({0x82}) + QByteArray(14, '\0') + Bytes({0x1A, 0x00})},                  // nibble A
        {MakeTestField(FieldType::Timestamp, 8), Bytes({0x80, 0, 0, 0, 0, 0, 0, 0})},  // day 0
    };
    for (const Bad& c : cases) {
        QString whyNot;
        const auto value = DecodeField(c.field, ViewOf(c.raw), text, &whyNot);
        EXPECT_FALSE(value.has_value()) << c.field.letter() << " " << c.raw.toHex().toStdString();
        EXPECT_TRUE(whyNot.contains(QStringLiteral("field F"))) << whyNot.toStdString();
    }
}

TEST(ParadoxFieldDecode, BlobPointerSplitsLeaderLocationAndLength) {
    // Leader "ab", location 0x00001003 (shared block at 0x1000, slot 3),
    // length 300, modification 1; the pointer is little-endian.
    const QByteArray raw = Bytes({'a', 'b', 0x03, 0x10, 0, 0, 0x2C, 0x01, 0, 0, 0x01, 0x00});
    const BlobPointer pointer = ReadBlobPointer(ViewOf(raw));
    EXPECT_EQ(pointer.leader.size(), 2u);
    EXPECT_EQ(pointer.leader[1], 'b');
    EXPECT_EQ(pointer.location, 0x1003u);
    EXPECT_EQ(pointer.length, 300u);
    EXPECT_FALSE(pointer.inLeader());
    EXPECT_FALSE(pointer.blank());
}

}  // namespace
}  // namespace talvo::paradox
