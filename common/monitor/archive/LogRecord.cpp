#include "common/monitor/archive/LogRecord.h"

#include "common/monitor/MonitorRecords.h"
#include "common/monitor/archive/ArchiveTime.h"

#include <QtEndian>

#include <cmath>

namespace talvo::monitor {

bool LogRecord::usable() const { return panel >= 0 && panel < kPanelCount && std::isfinite(time); }

LogRecordBytes EncodeLogRecord(const LogRecord& record) {
    LogRecordBytes bytes{};
    qToLittleEndian(record.time, bytes.data());
    qToLittleEndian(record.panel, bytes.data() + 8);
    qToLittleEndian(record.code, bytes.data() + 12);
    qToLittleEndian(record.argument, bytes.data() + 16);
    return bytes;
}

LogRecord DecodeLogRecord(std::span<const std::uint8_t, kLogRecordSize> bytes) {
    LogRecord record;
    record.time = qFromLittleEndian<double>(bytes.data());
    record.panel = qFromLittleEndian<std::int32_t>(bytes.data() + 8);
    record.code = qFromLittleEndian<std::int32_t>(bytes.data() + 12);
    record.argument = qFromLittleEndian<std::int32_t>(bytes.data() + 16);
    return record;
}

LogRecord LogRecordOfEvent(int panel, std::span<const std::uint8_t, kEventRecordSize> event) {
    const auto minutes = static_cast<std::uint16_t>(event[2] << 8 | event[3]);
    const auto days = static_cast<std::uint16_t>(event[4] << 8 | event[5]);
    return {PanelEventTime(days, minutes), panel, event[6], event[7]};
}

}  // namespace talvo::monitor
