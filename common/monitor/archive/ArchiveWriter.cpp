#include "common/monitor/archive/ArchiveWriter.h"

#include "common/monitor/archive/ArchiveOperations.h"
#include "common/monitor/archive/ArchiveTime.h"

namespace talvo::monitor {

bool ArchiveWriter::rescan() {
    const ArchiveScan scan = ScanArchive(archive_);
    if (!scan.error.isEmpty()) {
        lastError_ = scan.error;
        scanned_ = false;
        return false;
    }
    newestArchived_ = scan.newestArchived;
    caughtUp_.fill(false);
    scanned_ = true;
    return true;
}

ArchiveAppend ArchiveWriter::append(const LogRecord& record) {
    if (!record.usable()) return ArchiveAppend::Unusable;
    if (!scanned_ && !rescan()) return ArchiveAppend::Failed;
    bool& caughtUp = caughtUp_[record.panel];
    if (!caughtUp) {
        if (ArchiveMilliseconds(record.time) <= ArchiveMilliseconds(newestArchived_[record.panel]))
            return ArchiveAppend::AlreadyArchived;
        caughtUp = true;
    }
    if (!archive_.append({&record, 1}, &lastError_)) return ArchiveAppend::Failed;
    return ArchiveAppend::Appended;
}

}  // namespace talvo::monitor
