#pragma once

#include "common/helpers/PrintSettings.h"
#include "common/monitor/MonitorRecords.h"
#include "common/monitor/archive/LogRecord.h"
#include "common/report/ReportModel.h"
#include "common/widgets/ReportPreview.h"
#include "monitor/ui/logic/MonitorTexts.h"

#include <QDateTime>

#include <span>

namespace talvo::monitor {

// The preview window's texts from the monitor's language file.
[[nodiscard]] ReportPreviewTexts MonitorPreviewTexts(const MonitorTexts& texts);

// The archive printout (`TRptForm`) on A4 portrait: the title, the four
// header lines with the owner's logo, the column headings, one line per
// record in query order, and a footer with the printing time and the page.
[[nodiscard]] report::Report ArchiveReport(std::span<const LogRecord> records, const Panels& panels,
                                           const MonitorTexts& texts, const Tag_ImpStampa& header,
                                           const QDateTime& printedAt);

}  // namespace talvo::monitor
