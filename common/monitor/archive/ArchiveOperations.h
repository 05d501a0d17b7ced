#pragma once

#include "common/monitor/MonitorRecords.h"
#include "common/monitor/archive/ArchiveCriteria.h"
#include "common/monitor/archive/ArchiveFile.h"

#include <QString>
#include <QStringList>

#include <array>
#include <limits>
#include <vector>

namespace talvo::monitor {

// What one pass over the archive finds for background archiving and for
// the archive window's panel list.
struct ArchiveScan {
    // Per panel the latest record time, starting from 1 January 2000 00:00
    // (`NewestArchived`): an older record does not lower it, nor does a
    // record later than the scan's limit raise it.
    std::array<double, kPanelCount> newestArchived{};
    // Per panel the records at exactly that time, in file order: panel
    // times have minute resolution, so the same minute can hold events
    // archived and events not yet archived.
    std::array<std::vector<LogRecord>, kPanelCount> atNewest;
    // Per panel the records later than the limit (a panel clock that was
    // set ahead once), in file order.
    std::array<std::vector<LogRecord>, kPanelCount> future;
    // Panels that have records, in the order of their first record.
    std::vector<int> panelsInFileOrder;
    QString error;  // empty when the file was read (a missing file is empty)
};
// `notAfter`: records later than this archive time count as future ones.
[[nodiscard]] ArchiveScan ScanArchive(const ArchiveFile& archive,
                                      double notAfter = std::numeric_limits<double>::infinity());

// The panel list of the archive window after its first item: the current
// names of the panels in the archive, without empty names and repeats.
[[nodiscard]] QStringList ArchivedPanelNames(const ArchiveScan& scan, const Panels& panels);

struct ArchiveQueryResult {
    std::vector<LogRecord> records;  // the selected records in file order
    QString error;
};
[[nodiscard]] ArchiveQueryResult QueryArchive(const ArchiveFile& archive,
                                              const ArchiveFilter& filter);

struct ArchiveDeleteResult {
    qint64 removed = 0;
    qint64 kept = 0;
    QString error;  // the archive is unchanged when set
};
// Removes what the query with the same filter shows and keeps everything
// else in its order, unreadable records included; with no criterion ticked
// the archive is emptied (the window asks first). The file is replaced at
// once, never rewritten in place.
[[nodiscard]] ArchiveDeleteResult DeleteFromArchive(const ArchiveFile& archive,
                                                    const ArchiveFilter& filter);

}  // namespace talvo::monitor
