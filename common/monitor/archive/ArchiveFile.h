#pragma once

#include "common/monitor/archive/LogRecord.h"

#include <QString>

#include <functional>
#include <span>
#include <utility>

namespace talvo::monitor {

inline constexpr auto kArchiveFile = "Data/Logger.Dat";

// The event archive `Data\Logger.Dat`: whole 24-byte records in the order
// they were written. A tail shorter than a record (an append cut short) is
// not a record: readers ignore it and the next append overwrites it.
class ArchiveFile {
public:
    explicit ArchiveFile(QString path) : path_(std::move(path)) {}
    // The archive of the program folder.
    [[nodiscard]] static ArchiveFile inProgramFolder(const QString& programFolder);

    [[nodiscard]] const QString& path() const { return path_; }

    // Creates the folder and an empty file when missing.
    bool ensureExists(QString* error = nullptr) const;

    // Writes `records` after the last whole record, creating the file.
    bool append(std::span<const LogRecord> records, QString* error = nullptr) const;

    // Hands every whole record to `visit` in file order, many at a time (a
    // span of a multiple of 24 bytes), reading the file in large blocks. A
    // missing file has no records.
    using BlockVisitor = std::function<void(std::span<const std::uint8_t> wholeRecords)>;
    bool readBlocks(const BlockVisitor& visit, QString* error = nullptr) const;

    // Decodes each whole record of `block` and hands the usable ones to `visit`.
    template <typename Visit>
    static void forEachUsable(std::span<const std::uint8_t> block, Visit&& visit) {
        for (std::size_t at = 0; at + kLogRecordSize <= block.size(); at += kLogRecordSize) {
            const LogRecord record = DecodeLogRecord(block.subspan(at).first<kLogRecordSize>());
            if (record.usable()) visit(record);
        }
    }

    // Replaces the whole file with `bytes` at once: a crash leaves the old
    // file or the new one.
    bool replace(const QByteArray& bytes, QString* error = nullptr) const;

private:
    QString path_;
};

}  // namespace talvo::monitor
