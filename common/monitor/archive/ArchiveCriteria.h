#pragma once

#include "common/monitor/MonitorRecords.h"
#include "common/monitor/archive/LogRecord.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace talvo::monitor {

// The archive window's criteria; an unticked criterion is nothing.
struct ArchiveCriteria {
    // The chosen panel name; empty for the list's first item (all panels).
    std::optional<QString> panelName;
    std::optional<QDateTime> from;  // kept: at or after
    std::optional<QDateTime> to;    // kept: at or before

    [[nodiscard]] bool anyTicked() const { return panelName || from || to; }
};

// The one test of the query and the delete: a record is selected when it is
// usable and every ticked criterion holds, the panel compared by its
// current name. The delete removes exactly what the query shows.
class ArchiveFilter {
public:
    ArchiveFilter(const ArchiveCriteria& criteria, const Panels& panels);

    [[nodiscard]] bool selects(const LogRecord& record) const;
    // No criterion ticked: everything is selected, and a delete empties
    // the archive after asking first.
    [[nodiscard]] bool selectsEverything() const { return everything_; }

private:
    std::array<bool, kPanelCount> panelAccepted_{};
    std::optional<std::int64_t> from_;  // archive milliseconds
    std::optional<std::int64_t> to_;
    bool everything_ = false;
};

}  // namespace talvo::monitor
