#pragma once

#include "common/config/ConfigRecords.h"
#include "common/config/CustomerHeader.h"
#include "common/helpers/PrintSettings.h"
#include "common/platform/Dialogs.h"
#include "common/printouts/ConfigPrintouts.h"
#include "common/report/PagedReport.h"
#include "common/report/TableReport.h"
#include "common/widgets/ReportPreview.h"

#include <QDateTime>

#include <functional>
#include <vector>

class QWidget;

namespace talvo::console {

// The preview window's texts from the console's language file.
[[nodiscard]] ReportPreviewTexts ConsolePreviewTexts(const printouts::TextLookup& text);

// The printouts of `sections` as one report, each section from a new page,
// with the console's logo, the customer and the installer.
[[nodiscard]] report::PagedReport ConsolePrintout(
    const std::vector<printouts::PrintSection>& sections, const config::Tag_Cliente& cliente,
    const config::Tag_GlobalBuffer& image, const Tag_ImpStampa& settings,
    const QDateTime& printedAt, const printouts::TextLookup& text);

// One table on A4 portrait pages in the frame of every console report: the
// log and the registers print this way.
[[nodiscard]] report::PagedReport PortraitTablePrintout(const report::TableRecords& table,
                                                        const config::Tag_Cliente& cliente,
                                                        const Tag_ImpStampa& settings,
                                                        const QDateTime& printedAt,
                                                        const printouts::TextLookup& text);

// Shows a printout; empty: the print preview, modal.
using ReportShower = std::function<void(const report::PagedReport&)>;

// Shows `report` through `show`, or in the modal preview when it is empty.
void ShowReport(const report::PagedReport& report, const ReportShower& show,
                const printouts::TextLookup& text, Dialogs& dialogs, QWidget* parent);

}  // namespace talvo::console
