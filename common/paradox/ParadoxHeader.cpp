#include "common/paradox/ParadoxHeader.h"

#include "common/paradox/CodePage.h"

#include <QStringDecoder>

#include <algorithm>

namespace talvo::paradox {

namespace {

// Fixed header offsets.
constexpr std::size_t kRecordSize = 0x00;
constexpr std::size_t kHeaderSize = 0x02;
constexpr std::size_t kFileType = 0x04;
constexpr std::size_t kBlockSizeCode = 0x05;
constexpr std::size_t kRecordCount = 0x06;
constexpr std::size_t kFileBlocks = 0x0C;
constexpr std::size_t kFirstBlock = 0x0E;
constexpr std::size_t kLastBlock = 0x10;
constexpr std::size_t kFieldCount = 0x21;
constexpr std::size_t kKeyFieldCount = 0x23;
constexpr std::size_t kEncryptionV3 = 0x25;
constexpr std::size_t kFileVersion = 0x39;
constexpr std::size_t kEncryptionV4 = 0x5C;
constexpr std::size_t kCodePage = 0x6A;

// Paradox 3 field list starts right after the common part; from 4.0 on a
// further 32 bytes come first.
constexpr std::size_t kFieldListV3 = 0x58;
constexpr std::size_t kFieldListV4 = 0x78;
constexpr int kFirstV4Version = 5;
constexpr int kFirstV7Version = 12;
constexpr int kOldestVersion = 3;

// Between the field list and the names: a table name pointer, one pointer per
// field, and the table name itself (longer from Paradox 7 on).
constexpr std::size_t kPointerBytes = 4;
constexpr std::size_t kTableNameBytes = 79;
constexpr std::size_t kTableNameBytesV7 = 261;

constexpr int kBlockUnit = 1024;
constexpr int kMaxBlockSizeCode = 32;
constexpr int kMaxFields = 255;

enum class FileType : std::uint8_t { KeyedTable = 0, UnkeyedTable = 2 };

}  // namespace

Result<TableHeader> ParseHeader(ByteView prefix, qint64 fileSize, const QString& file,
                                int fallbackCodePage) {
    const auto fail = [&](const QString& reason) { return ParadoxError{file, reason}; };

    if (prefix.size() < kFieldListV3)
        return fail(
            QStringLiteral("the file is %1 bytes long, too short for a Paradox table header")
                .arg(fileSize));

    TableHeader header;
    const std::uint8_t fileType = prefix[kFileType];
    if (fileType != static_cast<std::uint8_t>(FileType::KeyedTable) &&
        fileType != static_cast<std::uint8_t>(FileType::UnkeyedTable))
        return fail(QStringLiteral("file type %1 is not a Paradox data table").arg(fileType));
    header.keyed = fileType == static_cast<std::uint8_t>(FileType::KeyedTable);

    header.fileVersion = prefix[kFileVersion];
    if (header.fileVersion < kOldestVersion || header.fileVersion > kFirstV7Version)
        return fail(QStringLiteral("unknown file version %1").arg(header.fileVersion));
    const bool longHeader = header.fileVersion >= kFirstV4Version;

    header.recordSize = LittleU16(prefix, kRecordSize);
    header.headerSize = LittleU16(prefix, kHeaderSize);
    header.recordCount = LittleU32(prefix, kRecordCount);
    header.firstBlock = LittleU16(prefix, kFirstBlock);
    header.lastBlock = LittleU16(prefix, kLastBlock);
    header.fileBlocks = LittleU16(prefix, kFileBlocks);
    header.keyFieldCount = LittleU16(prefix, kKeyFieldCount);

    const int blockSizeCode = prefix[kBlockSizeCode];
    if (blockSizeCode < 1 || blockSizeCode > kMaxBlockSizeCode)
        return fail(QStringLiteral("block size code %1 is outside 1 to %2")
                        .arg(blockSizeCode)
                        .arg(kMaxBlockSizeCode));
    header.blockSize = blockSizeCode * kBlockUnit;

    if (header.headerSize > fileSize)
        return fail(QStringLiteral("the header size %1 is larger than the file (%2 bytes)")
                        .arg(header.headerSize)
                        .arg(fileSize));

    const int fieldCount = LittleI16(prefix, kFieldCount);
    if (fieldCount < 1 || fieldCount > kMaxFields)
        return fail(QStringLiteral("the header lists %1 fields").arg(fieldCount));
    if (header.keyFieldCount > fieldCount)
        return fail(QStringLiteral("%1 key fields in a table of %2 fields")
                        .arg(header.keyFieldCount)
                        .arg(fieldCount));

    const std::size_t fieldList = longHeader ? kFieldListV4 : kFieldListV3;
    const std::size_t count = static_cast<std::size_t>(fieldCount);
    const std::size_t namesStart =
        fieldList + 2 * count + kPointerBytes + kPointerBytes * count +
        (header.fileVersion >= kFirstV7Version ? kTableNameBytesV7 : kTableNameBytes);
    const std::size_t headerEnd =
        std::min(prefix.size(), static_cast<std::size_t>(header.headerSize));
    if (namesStart >= headerEnd)
        return fail(
            QStringLiteral("the field list of %1 fields does not fit in a header of %2 bytes")
                .arg(fieldCount)
                .arg(header.headerSize));

    if (longHeader) {
        header.encrypted = LittleU32(prefix, kEncryptionV4) != 0;
        header.codePage = LittleU16(prefix, kCodePage);
    } else {
        header.encrypted = LittleU32(prefix, kEncryptionV3) != 0;
    }
    if (header.codePage == 0) header.codePage = fallbackCodePage;
    const auto encoding = EncodingForCodePage(header.codePage);
    if (!encoding)
        return fail(QStringLiteral("code page %1 cannot be decoded").arg(header.codePage));
    header.encoding = *encoding;
    QStringDecoder decoder(header.encoding.constData());

    int fieldBytes = 0;
    std::size_t name = namesStart;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t code = prefix[fieldList + 2 * i];
        const std::uint8_t sizeByte = prefix[fieldList + 2 * i + 1];
        const auto type = FieldTypeFromCode(code);
        if (!type)
            return fail(QStringLiteral("field %1 has the unknown type code 0x%2")
                            .arg(i + 1)
                            .arg(code, 2, 16, QLatin1Char('0')));
        QString whyNot;
        auto field = MakeField(*type, sizeByte, &whyNot);
        if (!field) return fail(QStringLiteral("field %1: %2").arg(i + 1).arg(whyNot));

        std::size_t end = name;
        while (end < headerEnd && prefix[end] != 0) ++end;
        if (end >= headerEnd)
            return fail(QStringLiteral("the name of field %1 runs past the header").arg(i + 1));
        field->name = decoder.decode(QByteArrayView(prefix.data() + name, end - name));
        name = end + 1;

        fieldBytes += field->size;
        header.fields.push_back(std::move(*field));
    }

    if (header.recordSize != fieldBytes)
        return fail(QStringLiteral("the record size %1 does not match the %2 bytes of its fields")
                        .arg(header.recordSize)
                        .arg(fieldBytes));
    if (header.recordSize > header.blockSize - kBlockHeaderBytes)
        return fail(QStringLiteral("records of %1 bytes do not fit in blocks of %2 bytes")
                        .arg(header.recordSize)
                        .arg(header.blockSize));
    return header;
}

}  // namespace talvo::paradox
