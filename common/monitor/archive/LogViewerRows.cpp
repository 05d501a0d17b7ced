#include "common/monitor/archive/LogViewerRows.h"

#include "common/monitor/archive/ArchiveOperations.h"
#include "common/monitor/archive/ArchiveTime.h"
#include "common/monitor/archive/EventTexts.h"

#include <algorithm>

namespace talvo::monitor {

bool LogViewerRows::add(int panel, std::span<const std::uint8_t, kEventRecordSize> event,
                        const MonitoredPanel& description, const i18n::LanguageTable& texts) {
    const LogRecord entry = LogRecordOfEvent(panel, event);
    if (entry.code == kEmptyRingSlotCode) return false;
    rows_.push_back(
        {entry, static_cast<int>(rows_.size()) + 1, ViewerTimeText(entry.time),
         EventText(texts, entry.code),
         EventDetail(texts, description, entry.code, entry.argument, DetailUse::Viewer)});
    return true;
}

int ViewerGaugeValue(int fgNext, int fgEnd) {
    return fgNext < fgEnd ? fgNext - fgEnd + kRingPositions : fgNext - fgEnd;
}

ViewerArchiveResult ArchiveViewerRows(const ArchiveFile& archive, int panel,
                                      std::span<const ViewerRow> rows) {
    ViewerArchiveResult result;
    if (!archive.ensureExists(&result.error)) return result;
    const ArchiveScan scan = ScanArchive(archive);
    if (!scan.error.isEmpty()) return {0, scan.error};
    if (panel < 0 || panel >= kPanelCount) return result;

    const std::int64_t latest = ArchiveMilliseconds(scan.newestArchived[panel]);
    const auto first = std::find_if(rows.begin(), rows.end(), [&](const ViewerRow& row) {
        return ArchiveMilliseconds(row.entry.time) > latest;
    });
    std::vector<LogRecord> entries;
    for (auto row = first; row != rows.end(); ++row) entries.push_back(row->entry);
    if (!archive.append(entries, &result.error)) return result;
    result.appended = static_cast<int>(entries.size());
    return result;
}

}  // namespace talvo::monitor
