#pragma once

#include "dbtools/tabrix/logic/CustomerListPrint.h"

#include "common/widgets/ReportPreview.h"

#include <memory>
#include <vector>

class QWidget;

namespace talvo {
class Clock;
class Dialogs;
class ProgressSink;
}  // namespace talvo

namespace talvo::tabrix {

class TabrixTexts;

// The preview window's texts from the manager's language file.
[[nodiscard]] ReportPreviewTexts TabrixPreviewTexts(const TabrixTexts& texts);

// What PrintCustomerList needs besides the list.
struct CustomerListPrinting {
    Dialogs& dialogs;
    const TabrixTexts& texts;
    Clock& clock;                      // the printing time
    ProgressSink* progress = nullptr;  // followed by Print
    Tag_ImpStampa installer;
    QImage logo;
};

// The customer list of the transfer window in the preview, from which it is
// printed or saved as PDF.
[[nodiscard]] std::unique_ptr<ReportPreview> MakeCustomerListPreview(
    const std::vector<ListedCustomer>& customers, const CustomerListPrinting& printing,
    QWidget* parent = nullptr);

// Shows that preview modally; an empty list prints nothing.
void PrintCustomerList(const std::vector<ListedCustomer>& customers,
                       const CustomerListPrinting& printing, QWidget* parent);

}  // namespace talvo::tabrix
