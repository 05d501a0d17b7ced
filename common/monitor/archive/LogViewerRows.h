#pragma once

#include "common/i18n/LanguageTable.h"
#include "common/monitor/MonitorRecords.h"
#include "common/monitor/archive/ArchiveFile.h"
#include "common/monitor/archive/LogRecord.h"
#include "common/platform/Clock.h"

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

// The viewer's archive button: the rows shown, in row order, go through the
// rule of background archiving (ArchiveWriter): rows the archive already
// holds for `panel` (older than its newest time, or of that very minute with
// the same code and argument, or future-dated ones it holds) are skipped;
// from the first row it lacks on, every row is appended. So archiving the
// same rows again appends nothing, and an event of the newest archived
// minute that is not in the archive yet is not lost. Creates the folder and
// the file when missing.
[[nodiscard]] ViewerArchiveResult ArchiveViewerRows(const ArchiveFile& archive, int panel,
                                                    std::span<const ViewerRow> rows,
                                                    const Clock& clock);

}  // namespace talvo::monitor
