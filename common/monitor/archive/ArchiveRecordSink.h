#pragma once

#include "common/monitor/archive/ArchiveWriter.h"
#include "common/monitor/poll/NewRecordSink.h"

#include <functional>

namespace talvo::monitor {

// Connects background archiving to the archive: the poller hands over the
// panel's records as read from its mailbox, the writer stores LogRecords
// and decides what an earlier run archived already.
class ArchiveRecordSink final : public NewRecordSink {
public:
    // `onArchived` hears of each record actually written (not of one the
    // archive held already).
    explicit ArchiveRecordSink(ArchiveWriter& writer,
                               std::function<void(const LogRecord&)> onArchived = {})
        : writer_(writer), onArchived_(std::move(onArchived)) {}

    // Scans the archive afresh (background archiving starts or restarts).
    // A file that cannot be read reports nothing archived: the writer still
    // keeps out what it holds, since its next append scans again.
    [[nodiscard]] std::array<std::optional<QDateTime>, kPanelCount> newestArchived() override;
    bool append(int panel, const EventRecord& record) override;

private:
    ArchiveWriter& writer_;
    std::function<void(const LogRecord&)> onArchived_;
};

}  // namespace talvo::monitor
