#pragma once

#include "common/monitor/MonitorRecords.h"
#include "common/monitor/archive/ArchiveFile.h"
#include "common/monitor/archive/LogRecord.h"

#include <QString>

#include <array>

namespace talvo::monitor {

enum class ArchiveAppend {
    Appended,
    AlreadyArchived,  // no later than what the archive held when it was scanned
    Unusable,         // no panel 0..7 or no finite time: never written
    Failed,           // the file could not be scanned or written
};

// Where background archiving puts each new record it reads from a panel,
// oldest first.
class ArchiveSink {
public:
    virtual ~ArchiveSink() = default;
    virtual ArchiveAppend append(const LogRecord& record) = 0;
};

// Appends to `Data\Logger.Dat` one record at a time (opening the file for
// each, so a delete that replaced it meanwhile is followed), without writing
// again after a restart what an earlier run already archived.
//
// The archive is scanned before the first append, and again on rescan()
// (background archiving switched on): each panel's NewestArchived is the
// latest time its records had then. Until a panel gives a record later than
// that, its records are taken as archived already; from that record on
// everything the panel gives is new (the engine itself hands over only the
// records after the last one it archived), so two events in the same
// minute, or a panel clock set back, still reach the archive.
class ArchiveWriter final : public ArchiveSink {
public:
    explicit ArchiveWriter(ArchiveFile archive) : archive_(std::move(archive)) {}

    ArchiveAppend append(const LogRecord& record) override;

    // Scans now; false with lastError() when the file cannot be read (the
    // next append tries again).
    bool rescan();

    // As found by the last scan.
    [[nodiscard]] double newestArchived(int panel) const { return newestArchived_.at(panel); }
    [[nodiscard]] const QString& lastError() const { return lastError_; }

private:
    ArchiveFile archive_;
    bool scanned_ = false;
    std::array<double, kPanelCount> newestArchived_{};
    std::array<bool, kPanelCount> caughtUp_{};
    QString lastError_;
};

}  // namespace talvo::monitor
