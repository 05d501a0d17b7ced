#pragma once

#include "common/i18n/LanguageTable.h"
#include "common/monitor/MonitorRecords.h"
#include "common/monitor/archive/ArchiveFile.h"
#include "common/monitor/archive/LogRecord.h"

#include <QString>

#include <span>
#include <vector>

namespace talvo::monitor {

inline constexpr int kRingPositions = 50;

// One row of the log viewer: what its grid shows and the entry the archive
// step appends.
struct ViewerRow {
    LogRecord entry;
    int number = 0;  // 1, 2, …
    QString time;    // "hh:mm dd/mm/yyyy"
    QString event;
    QString detail;
};

// The rows of the log viewer of one panel, fed with the records the polling
// engine reads from that panel's ring, oldest first.
class LogViewerRows {
public:
    void clear() { rows_.clear(); }

    // Adds a row for `event` of `panel`, unless it is an empty ring slot.
    // Returns whether a row was added.
    bool add(int panel, std::span<const std::uint8_t, kEventRecordSize> event,
             const MonitoredPanel& description, const i18n::LanguageTable& texts);

    [[nodiscard]] const std::vector<ViewerRow>& rows() const { return rows_; }

private:
    std::vector<ViewerRow> rows_;
};

// The viewer's gauge: ring positions requested so far, from the cursor's
// FgEnd and FgNext.
[[nodiscard]] int ViewerGaugeValue(int fgNext, int fgEnd);

struct ViewerArchiveResult {
    int appended = 0;
    QString error;
};

// The viewer's archive button: the rows shown, in row order, from the first
// one later than the latest time the archive holds for `panel` (1 January
// 2000 00:00 when it holds none), are appended. Archiving the same rows
// again appends nothing. Creates the folder and the file when missing.
[[nodiscard]] ViewerArchiveResult ArchiveViewerRows(const ArchiveFile& archive, int panel,
                                                    std::span<const ViewerRow> rows);

}  // namespace talvo::monitor
