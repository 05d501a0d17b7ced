#include "tests/common/paradox/ParadoxWriter.h"

#include "tests/common/paradox/FieldEncoding.h"
#include "tests/common/paradox/MemoFileBuilder.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QtEndian>

#include <algorithm>
#include <stdexcept>

namespace talvo::paradox::testing {

namespace {

constexpr int kBlockHeader = 6;

void PutU16(QByteArray& bytes, qint64 at, quint16 value) {
    qToLittleEndian(value, bytes.data() + at);
}
void PutU32(QByteArray& bytes, qint64 at, quint32 value) {
    qToLittleEndian(value, bytes.data() + at);
}

std::uint8_t TypeCode(char type) {
    switch (type) {
        case 'A':
            return 0x01;
        case 'D':
            return 0x02;
        case 'S':
            return 0x03;
        case 'I':
            return 0x04;
        case '$':
            return 0x05;
        case 'N':
            return 0x06;
        case 'L':
            return 0x09;
        case 'M':
            return 0x0C;
        case 'B':
            return 0x0D;
        case 'F':
            return 0x0E;
        case 'O':
            return 0x0F;
        case 'G':
            return 0x10;
        case 'T':
            return 0x14;
        case '@':
            return 0x15;
        case '+':
            return 0x16;
        case '#':
            return 0x17;
        case 'Y':
            return 0x18;
        default:
            throw std::invalid_argument("unknown Paradox field type");
    }
}

bool IsBlob(char type) { return QByteArrayView("MBFOG").contains(type); }

// The size byte of the header's field list.
int SizeByte(const FieldLayout& field) {
    return field.type == '#' ? field.size : RecordWidth(field.type, field.size);
}

int RecordBytes(const FieldLayout& field) { return RecordWidth(field.type, field.size); }

QByteArray EncodeBlob(const FieldLayout& field, const QVariant& value, int codePage,
                      MemoFileBuilder& memo) {
    QByteArray out(field.size + 10, '\0');
    if (value.isNull()) return out;
    const bool text = field.type == 'M' || field.type == 'F';
    const QByteArray data =
        text ? QStringEncoder(EncodingName(codePage).constData()).encode(value.toString())
             : value.toByteArray();
    if (data.isEmpty()) return out;
    // The leader holds the whole value when it fits, else a copy of its start.
    out.replace(0, std::min<qsizetype>(field.size, data.size()), data.left(field.size));
    const quint32 location = data.size() <= field.size ? 0 : memo.add(data);
    PutU32(out, field.size, location);
    PutU32(out, field.size + 4, static_cast<quint32>(data.size()));
    PutU16(out, field.size + 8, 1);
    return out;
}

QByteArray EncodeRecord(const TableLayout& layout, const std::vector<QVariant>& row,
                        MemoFileBuilder& memo) {
    QByteArray record;
    for (std::size_t i = 0; i < layout.fields.size(); ++i) {
        const FieldLayout& field = layout.fields[i];
        const QVariant value = i < row.size() ? row[i] : QVariant();
        record += IsBlob(field.type) ? EncodeBlob(field, value, layout.codePage, memo)
                                     : EncodeFixed(field.type, field.size, value, layout.codePage);
    }
    return record;
}

QByteArray BuildHeader(const TableLayout& layout, int recordSize, int headerSize,
                       const TableFiles& files, int usedBlocks, int totalBlocks, int firstFree,
                       qint64 recordCount) {
    const bool longHeader = layout.version >= 5;
    const int fieldCount = static_cast<int>(layout.fields.size());
    QByteArray header(headerSize, '\0');
    PutU16(header, 0x00, static_cast<quint16>(recordSize));
    PutU16(header, 0x02, static_cast<quint16>(headerSize));
    header[0x04] = static_cast<char>(layout.keyFields > 0 ? 0 : 2);
    header[0x05] = static_cast<char>(layout.blockSizeKiB);
    PutU32(header, 0x06, static_cast<quint32>(recordCount));
    PutU16(header, 0x0A, static_cast<quint16>(usedBlocks));
    PutU16(header, 0x0C, static_cast<quint16>(totalBlocks));
    PutU16(header, 0x0E, static_cast<quint16>(files.chain.empty() ? 0 : files.chain.front()));
    PutU16(header, 0x10, static_cast<quint16>(files.chain.empty() ? 0 : files.chain.back()));
    PutU16(header, 0x21, static_cast<quint16>(fieldCount));
    PutU16(header, 0x23, static_cast<quint16>(layout.keyFields));
    const quint32 key = 0x5A17C0DE;
    PutU32(header, 0x25, longHeader ? 0xFF00FF00 : (layout.encrypted ? key : 0));
    header[0x39] = static_cast<char>(layout.version);
    PutU16(header, 0x3A, static_cast<quint16>(totalBlocks));
    PutU16(header, 0x4D, static_cast<quint16>(firstFree));
    int at = 0x58;
    if (longHeader) {
        PutU16(header, 0x58, static_cast<quint16>(0x0100 + layout.version));
        PutU16(header, 0x5A, static_cast<quint16>(0x0100 + layout.version));
        PutU32(header, 0x5C, layout.encrypted ? key : 0);
        PutU16(header, 0x64, static_cast<quint16>(fieldCount + 1));
        PutU16(header, 0x6A, static_cast<quint16>(layout.codePage));
        at = 0x78;
    }
    for (const FieldLayout& field : layout.fields) {
        header[at++] = static_cast<char>(TypeCode(field.type));
        header[at++] = static_cast<char>(SizeByte(field));
    }
    at += 4 + 4 * fieldCount;  // run-time pointers, zero on disk
    const int tableNameBytes = layout.version >= 12 ? 261 : 79;
    header.replace(at, std::min<qsizetype>(layout.tableName.size(), tableNameBytes - 1),
                   layout.tableName.toLatin1().left(tableNameBytes - 1));
    at += tableNameBytes;
    QStringEncoder encoder(EncodingName(layout.codePage).constData());
    for (const FieldLayout& field : layout.fields) {
        const QByteArray name = encoder.encode(field.name) + '\0';
        header.replace(at, name.size(), name);
        at += static_cast<int>(name.size());
    }
    for (int i = 1; i <= fieldCount; ++i, at += 2) PutU16(header, at, static_cast<quint16>(i));
    header.replace(at, 6, QByteArray("ascii\0", 6));
    return header;
}

// Bytes the header needs for this field list, names and trailer included.
int HeaderBytesNeeded(const TableLayout& layout) {
    int bytes = (layout.version >= 5 ? 0x78 : 0x58) + 4 + (layout.version >= 12 ? 261 : 79);
    for (const FieldLayout& field : layout.fields)
        bytes += 2 + 4 + 2 + field.name.toUtf8().size() + 1;
    return bytes + 6;
}

QByteArray Block(int next, int previous, const std::vector<QByteArray>& records, int live,
                 int blockSize, int recordSize) {
    QByteArray block(blockSize, '\0');
    PutU16(block, 0, static_cast<quint16>(next));
    PutU16(block, 2, static_cast<quint16>(previous));
    PutU16(block, 4, static_cast<quint16>((live - 1) * recordSize));
    int at = kBlockHeader;
    for (const QByteArray& record : records) {
        block.replace(at, record.size(), record);
        at += recordSize;
    }
    return block;
}

}  // namespace

TableFiles BuildTable(const TableLayout& layout) {
    TableFiles files;
    files.blockSize = layout.blockSizeKiB * 1024;
    files.headerSize = std::max(layout.headerSize, (HeaderBytesNeeded(layout) + 0x7FF) & ~0x7FF);

    int recordSize = 0;
    for (const FieldLayout& field : layout.fields) recordSize += RecordBytes(field);
    const int capacity = (files.blockSize - kBlockHeader) / recordSize;
    const int perBlock =
        layout.rowsPerBlock > 0 ? std::min(layout.rowsPerBlock, capacity) : capacity;

    MemoFileBuilder memo;
    std::vector<QByteArray> records;
    for (const auto& row : layout.rows) records.push_back(EncodeRecord(layout, row, memo));

    const int dataBlocks = static_cast<int>((records.size() + perBlock - 1) / perBlock);
    for (int i = 0; i < dataBlocks; ++i) {
        // Block 1 always starts the chain; a shuffled chain then runs backwards.
        files.chain.push_back(layout.shuffledChain && i > 0 ? dataBlocks + 1 - i : i + 1);
    }
    const int totalBlocks = dataBlocks + layout.freeBlocks;
    std::vector<QByteArray> blocks(static_cast<std::size_t>(totalBlocks));

    for (int i = 0; i < dataBlocks; ++i) {
        const auto first = records.begin() + qsizetype{i} * perBlock;
        const auto last = std::min(first + perBlock, records.end());
        std::vector<QByteArray> content(first, last);
        const int live = static_cast<int>(content.size());
        if (layout.deletedLeftovers)
            while (static_cast<int>(content.size()) < capacity) content.push_back(*first);
        const int next = i + 1 < dataBlocks ? files.chain[i + 1] : 0;
        const int previous = i > 0 ? files.chain[i - 1] : 0;
        blocks[files.chain[i] - 1] =
            Block(next, previous, content, live, files.blockSize, recordSize);
    }
    for (int f = 0; f < layout.freeBlocks; ++f) {
        // Stale records a reader walking the file instead of the chain would show.
        const int number = dataBlocks + f + 1;
        const int nextFree = f + 1 < layout.freeBlocks ? number + 1 : 0;
        std::vector<QByteArray> stale(records.empty() ? 0 : 2,
                                      records.empty() ? QByteArray() : records.front());
        blocks[number - 1] =
            Block(nextFree, 0, stale, static_cast<int>(stale.size()), files.blockSize, recordSize);
    }

    const qint64 count = layout.headerRecordCount.value_or(static_cast<qint64>(records.size()));
    files.db = BuildHeader(layout, recordSize, files.headerSize, files, dataBlocks, totalBlocks,
                           layout.freeBlocks > 0 ? dataBlocks + 1 : 0, count);
    for (QByteArray& block : blocks) {
        // Encrypted tables scramble their blocks; any scrambling will do here.
        if (layout.encrypted)
            for (char& byte : block) byte = static_cast<char>(byte ^ 0xA5);
        files.db += block;
    }
    if (memo.holdsValues()) files.mb = memo.bytes();
    return files;
}

void WriteTable(const QString& folder, const QString& baseName, const TableFiles& files) {
    QDir().mkpath(folder);
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile out(QDir(folder).filePath(name));
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            throw std::runtime_error("cannot write " + name.toStdString());
    };
    write(baseName + QStringLiteral(".DB"), files.db);
    if (!files.mb.isEmpty()) write(baseName + QStringLiteral(".MB"), files.mb);
}

}  // namespace talvo::paradox::testing
