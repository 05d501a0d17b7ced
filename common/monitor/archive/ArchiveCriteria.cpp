#include "common/monitor/archive/ArchiveCriteria.h"

#include "common/monitor/archive/ArchiveTime.h"

namespace talvo::monitor {
namespace {

std::optional<std::int64_t> Milliseconds(const std::optional<QDateTime>& dateTime) {
    if (!dateTime) return std::nullopt;
    return ArchiveMilliseconds(ArchiveTimeOf(*dateTime));
}

}  // namespace

ArchiveFilter::ArchiveFilter(const ArchiveCriteria& criteria, const Panels& panels)
    : from_(Milliseconds(criteria.from)),
      to_(Milliseconds(criteria.to)),
      everything_(!criteria.anyTicked()) {
    for (int panel = 0; panel < kPanelCount; ++panel)
        panelAccepted_[panel] = !criteria.panelName || criteria.panelName->isEmpty() ||
                                panels[panel].Name == *criteria.panelName;
}

bool ArchiveFilter::selects(const LogRecord& record) const {
    if (!record.usable() || !panelAccepted_[record.panel]) return false;
    if (!from_ && !to_) return true;
    const std::int64_t time = ArchiveMilliseconds(record.time);
    return (!from_ || time >= *from_) && (!to_ || time <= *to_);
}

}  // namespace talvo::monitor
