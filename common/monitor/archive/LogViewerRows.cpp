#include "common/monitor/archive/LogViewerRows.h"

#include "common/monitor/archive/ArchiveOperations.h"
#include "common/monitor/archive/ArchiveTime.h"
#include "common/monitor/archive/ArchiveWriter.h"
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
                                      std::span<const ViewerRow> rows, const Clock& clock) {
    ViewerArchiveResult result;
    if (!archive.ensureExists(&result.error)) return result;
    ArchiveWriter writer(archive, clock);
    if (!writer.rescan()) return {0, writer.lastError()};
    if (panel < 0 || panel >= kPanelCount) return result;
    for (const ViewerRow& row : rows) {
        LogRecord entry = row.entry;
        entry.panel = panel;
        switch (writer.append(entry)) {
            case ArchiveAppend::Appended:
                ++result.appended;
                break;
            case ArchiveAppend::Failed:
                result.error = writer.lastError();
                return result;
            case ArchiveAppend::AlreadyArchived:
            case ArchiveAppend::Unusable:
                break;
        }
    }
    return result;
}

}  // namespace talvo::monitor
