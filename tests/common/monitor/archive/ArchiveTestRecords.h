#pragma once

#include "common/monitor/archive/ArchiveFile.h"
#include "common/monitor/archive/ArchiveTime.h"
#include "common/monitor/archive/LogRecord.h"

#include <QByteArray>
#include <QDateTime>

#include <span>
#include <vector>

namespace talvo::monitor::test {

// The archive time of a calendar minute.
inline double At(int year, int month, int day, int hour, int minute) {
    return ArchiveTimeOf(QDateTime(QDate(year, month, day), QTime(hour, minute)));
}

// The bytes of `records` as the archive holds them.
inline QByteArray ArchiveBytes(std::span<const LogRecord> records) {
    QByteArray bytes;
    for (const LogRecord& record : records) {
        const LogRecordBytes encoded = EncodeLogRecord(record);
        bytes.append(reinterpret_cast<const char*>(encoded.data()), kLogRecordSize);
    }
    return bytes;
}

// Every whole record of the file, usable or not.
inline std::vector<LogRecord> AllRecords(const ArchiveFile& archive) {
    std::vector<LogRecord> records;
    archive.readBlocks([&](std::span<const std::uint8_t> block) {
        for (std::size_t at = 0; at < block.size(); at += kLogRecordSize)
            records.push_back(DecodeLogRecord(block.subspan(at).first<kLogRecordSize>()));
    });
    return records;
}

}  // namespace talvo::monitor::test
