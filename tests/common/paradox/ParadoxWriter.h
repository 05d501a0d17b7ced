#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace talvo::paradox::testing {

// Builds Paradox tables (.DB and .MB) from a description, for tests and
// benchmarks. Values as the reader returns them (QString, double, int, QDate,
// QTime, QDateTime, bool, decimal QString for '#', QByteArray); a null
// QVariant is a blank.

struct FieldLayout {
    QString name;
    char type = 'A';
    // Width of 'A' and 'Y', leader length of memos and blobs ("M10" is 10),
    // decimals of '#'; unused for the other types.
    int size = 0;
};

struct TableLayout {
    QString tableName = QStringLiteral("Table");
    int version = 9;  // byte 0x39: 3, 4 (Paradox 3.x), 5..9 (4.x), 10, 11 (5), 12 (7)
    int blockSizeKiB = 2;
    int codePage = 1252;  // also used for the text of version 3 tables, which do not record it
    int keyFields = 0;    // a keyed table when above 0
    std::vector<FieldLayout> fields;
    std::vector<std::vector<QVariant>> rows;

    int rowsPerBlock = 0;           // 0: as many as fit
    bool shuffledChain = false;     // chain order 1, n, n-1, ..., 2 instead of file order
    bool deletedLeftovers = false;  // unused record space holds stale copies of live records
    int freeBlocks = 0;             // blocks on the free list, full of stale records
    std::optional<qint64> headerRecordCount;  // a wrong count instead of the real one
    bool encrypted = false;
    int headerSize = 0x800;  // grows when the field list needs more
};

struct TableFiles {
    QByteArray db;
    QByteArray mb;  // empty when no value needed the memo file
    int headerSize = 0;
    int blockSize = 0;
    // Physical block numbers of the data blocks, in chain order.
    std::vector<int> chain;

    [[nodiscard]] qint64 blockOffset(int number) const {
        return headerSize + qint64{number - 1} * blockSize;
    }
};

[[nodiscard]] TableFiles BuildTable(const TableLayout& layout);
// Writes <folder>/<baseName>.DB and, when needed, <baseName>.MB; throws
// std::runtime_error when a file cannot be written.
void WriteTable(const QString& folder, const QString& baseName, const TableFiles& files);
inline void WriteTable(const QString& folder, const QString& baseName, const TableLayout& layout) {
    WriteTable(folder, baseName, BuildTable(layout));
}

}  // namespace talvo::paradox::testing
