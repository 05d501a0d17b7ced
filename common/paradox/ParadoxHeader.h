#pragma once

#include "common/paradox/ByteOrder.h"
#include "common/paradox/FieldType.h"
#include "common/paradox/ParadoxError.h"

#include <QByteArray>

#include <vector>

namespace talvo::paradox {

// Every data block starts with its next and previous block numbers and the
// offset of its last record: six bytes before the first record.
inline constexpr int kBlockHeaderBytes = 6;

// What the header of a .DB file says about its table.
struct TableHeader {
    int fileVersion = 0;  // byte 0x39: 3 and 4 for Paradox 3.x, 5..9 for 4.x, up to 12 for 7
    bool keyed = false;
    int keyFieldCount = 0;
    int recordSize = 0;
    int headerSize = 0;
    int blockSize = 0;  // bytes per data block
    qint64 recordCount = 0;
    int firstBlock = 0;   // 0 for an empty table
    int lastBlock = 0;    // where the chain ends; 0 for an empty table
    int fileBlocks = 0;   // blocks the file holds, data and free
    int codePage = 0;     // the page text is decoded with
    QByteArray encoding;  // its QStringDecoder name
    bool encrypted = false;
    std::vector<Field> fields;
};

// The most header bytes a file can have (its size is a 16-bit field).
inline constexpr qint64 kMaxHeaderBytes = 0xFFFF;

// Reads the header from the start of `file` (`prefix` holds its first bytes,
// up to kMaxHeaderBytes, `fileSize` its full length). Tables without a code
// page of their own (Paradox 3) are decoded with `fallbackCodePage`.
[[nodiscard]] Result<TableHeader> ParseHeader(ByteView prefix, qint64 fileSize, const QString& file,
                                              int fallbackCodePage);

}  // namespace talvo::paradox
