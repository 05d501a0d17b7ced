#include "common/monitor/archive/ArchiveRecordSink.h"

#include "common/monitor/archive/ArchiveTime.h"

namespace talvo::monitor {

std::array<std::optional<QDateTime>, kPanelCount> ArchiveRecordSink::newestArchived() {
    std::array<std::optional<QDateTime>, kPanelCount> newest{};
    if (!writer_.rescan()) return newest;
    for (int panel = 0; panel < kPanelCount; ++panel) {
        const QDateTime time = DateTimeOfArchiveTime(writer_.newestArchived(panel));
        if (time.isValid()) newest[static_cast<std::size_t>(panel)] = time;
    }
    return newest;
}

bool ArchiveRecordSink::append(int panel, const EventRecord& record) {
    const LogRecord logRecord = LogRecordOfEvent(panel, record.bytes);
    switch (writer_.append(logRecord)) {
        case ArchiveAppend::Appended:
            if (onArchived_) onArchived_(logRecord);
            return true;
        case ArchiveAppend::AlreadyArchived:
        case ArchiveAppend::Unusable:  // could never be written: asking again gains nothing
            return true;
        case ArchiveAppend::Failed:
            break;
    }
    return false;
}

}  // namespace talvo::monitor
