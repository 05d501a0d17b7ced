#include "common/monitor/archive/ArchiveWriter.h"

#include "common/monitor/archive/ArchiveOperations.h"
#include "common/monitor/archive/ArchiveTime.h"

#include <algorithm>
#include <utility>

namespace talvo::monitor {

namespace {

// Takes out of `records` one that `record` repeats: same minute, code and
// argument.
bool TakeMatch(std::vector<LogRecord>& records, const LogRecord& record) {
    const std::int64_t ms = ArchiveMilliseconds(record.time);
    const auto match = std::find_if(records.begin(), records.end(), [&](const LogRecord& known) {
        return ArchiveMilliseconds(known.time) == ms && known.code == record.code &&
               known.argument == record.argument;
    });
    if (match == records.end()) return false;
    records.erase(match);
    return true;
}

}  // namespace

QString ArchiveNoticeText(const ArchiveNotice& notice, const QString& format) {
    return format.arg(QString::number(notice.panel), notice.detail);
}

bool ArchiveWriter::rescan() {
    const double limit = ArchiveTimeOf(clock_.currentDateTime().addSecs(
        std::chrono::duration_cast<std::chrono::seconds>(kFutureMargin).count()));
    ArchiveScan scan = ScanArchive(archive_, limit);
    if (!scan.error.isEmpty()) {
        lastError_ = scan.error;
        scanned_ = false;
        return false;
    }
    newestArchived_ = scan.newestArchived;
    for (int panel = 0; panel < kPanelCount; ++panel) {
        const auto p = static_cast<std::size_t>(panel);
        Known& known = known_[p];
        known.atNewest = std::move(scan.atNewest[p]);
        known.future = std::move(scan.future[p]);
        known.caughtUp = false;
        if (known.future.empty()) continue;
        const double latest =
            std::max_element(known.future.begin(), known.future.end(),
                             [](const LogRecord& a, const LogRecord& b) { return a.time < b.time; })
                ->time;
        if (std::exchange(futureReported_[p], latest) != latest)
            notices_.push_back({archive_text::kFutureRecords, panel + 1, ArchiveTimeText(latest)});
    }
    scanned_ = true;
    return true;
}

ArchiveAppend ArchiveWriter::fail(const LogRecord& record) {
    notices_.push_back({archive_text::kWriteFailed, record.panel + 1, lastError_});
    return ArchiveAppend::Failed;
}

ArchiveAppend ArchiveWriter::append(const LogRecord& record) {
    if (!record.usable()) return ArchiveAppend::Unusable;
    if (!scanned_ && !rescan()) return fail(record);
    Known& known = known_[static_cast<std::size_t>(record.panel)];
    if (!known.caughtUp) {
        const std::int64_t ms = ArchiveMilliseconds(record.time);
        const std::int64_t newest = ArchiveMilliseconds(newestArchived_[record.panel]);
        if (ms < newest || (ms == newest && TakeMatch(known.atNewest, record)) ||
            (ms > newest && TakeMatch(known.future, record)))
            return ArchiveAppend::AlreadyArchived;
        known.caughtUp = true;
    }
    if (!archive_.append({&record, 1}, &lastError_)) return fail(record);
    return ArchiveAppend::Appended;
}

}  // namespace talvo::monitor
