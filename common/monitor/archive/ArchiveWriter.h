#pragma once

#include "common/monitor/MonitorRecords.h"
#include "common/monitor/MonitorText.h"
#include "common/monitor/archive/ArchiveFile.h"
#include "common/monitor/archive/LogRecord.h"
#include "common/platform/Clock.h"

#include <QString>

#include <array>
#include <chrono>
#include <vector>

namespace talvo::monitor {

enum class ArchiveAppend {
    Appended,
    AlreadyArchived,  // the archive held it when it was scanned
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

// Something about the archive the operator is to hear of: a text of the
// .ln6 file with the panel (1..8, %1) and a detail (%2).
struct ArchiveNotice {
    int text = 0;
    int panel = 0;
    QString detail;

    friend bool operator==(const ArchiveNotice&, const ArchiveNotice&) = default;
};

// The notice as a line, from its text as the language file gives it.
[[nodiscard]] QString ArchiveNoticeText(const ArchiveNotice& notice, const QString& format);

// A record dated this much later than the computer's clock is a record of
// a panel clock that was set ahead, not one of the present.
inline constexpr auto kFutureMargin = std::chrono::hours(24);

// Appends to `Data\Logger.Dat` one record at a time (opening the file for
// each, so a delete that replaced it meanwhile is followed), without writing
// again after a restart what an earlier run already archived.
//
// The archive is scanned before the first append, and again on rescan()
// (background archiving switched on, another writer appended): each panel's
// NewestArchived is the latest time its records had then, leaving out
// records dated later than now (a panel clock once set ahead would
// otherwise hold back every later event for good). Until a panel gives a
// record the archive lacks, its records are taken as archived already: an
// older one, one of the newest minute that matches an archived record of
// that minute in code and argument (each archived record matching once),
// or a future-dated one the archive holds. From the first record the
// archive lacks on, everything the panel gives is new (the engine itself
// hands over only the records after the last one it archived), so two
// events in the same minute, or a panel clock set back, still reach the
// archive.
class ArchiveWriter final : public ArchiveSink {
public:
    ArchiveWriter(ArchiveFile archive, const Clock& clock)
        : archive_(std::move(archive)), clock_(clock) {}

    ArchiveAppend append(const LogRecord& record) override;

    // Scans now; false with lastError() when the file cannot be read (the
    // next append tries again).
    bool rescan();

    // As found by the last scan.
    [[nodiscard]] double newestArchived(int panel) const { return newestArchived_.at(panel); }
    [[nodiscard]] const QString& lastError() const { return lastError_; }

    // What happened since the last call: each failed append, and each panel
    // whose future-dated records a scan left out (once per latest such time).
    [[nodiscard]] std::vector<ArchiveNotice> takeNotices() { return std::exchange(notices_, {}); }

private:
    struct Known {
        std::vector<LogRecord> atNewest;  // not yet matched by a record read
        std::vector<LogRecord> future;
        bool caughtUp = false;
    };
    [[nodiscard]] ArchiveAppend fail(const LogRecord& record);

    ArchiveFile archive_;
    const Clock& clock_;
    bool scanned_ = false;
    std::array<double, kPanelCount> newestArchived_{};
    std::array<Known, kPanelCount> known_;
    std::array<double, kPanelCount> futureReported_{};  // 0: none reported
    std::vector<ArchiveNotice> notices_;
    QString lastError_;
};

}  // namespace talvo::monitor
