#pragma once

#include "common/config/ConfigRecords.h"
#include "common/config/CustomerHeader.h"
#include "common/helpers/PrintSettings.h"
#include "common/printouts/ConfigPrintouts.h"
#include "common/report/PagedReport.h"
#include "common/widgets/ReportPreview.h"

#include <QDateTime>

#include <vector>

namespace talvo::console {

// The preview window's texts from the console's language file.
[[nodiscard]] ReportPreviewTexts ConsolePreviewTexts(const printouts::TextLookup& text);

// The printouts of `sections` as one report, each section from a new page,
// with the console's logo, the customer and the installer.
[[nodiscard]] report::PagedReport ConsolePrintout(
    const std::vector<printouts::PrintSection>& sections, const config::Tag_Cliente& cliente,
    const config::Tag_GlobalBuffer& image, const Tag_ImpStampa& settings,
    const QDateTime& printedAt, const printouts::TextLookup& text);

}  // namespace talvo::console
