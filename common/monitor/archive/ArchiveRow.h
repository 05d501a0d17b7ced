#pragma once

#include "common/i18n/LanguageTable.h"
#include "common/monitor/MonitorRecords.h"
#include "common/monitor/archive/LogRecord.h"

#include <QString>

namespace talvo::monitor {

// One row of the archive window's grid and of its printout: row number,
// panel name, time "dd/mm/yyyy hh.mm", event, detail (codes of 74 and
// higher without one).
struct ArchiveRow {
    int number = 0;
    QString panel;
    QString time;
    QString event;
    QString detail;

    friend bool operator==(const ArchiveRow&, const ArchiveRow&) = default;
};

// The row of a record the query kept (a usable record).
[[nodiscard]] ArchiveRow ArchiveRowOf(int number, const LogRecord& record, const Panels& panels,
                                      const i18n::LanguageTable& texts);

}  // namespace talvo::monitor
