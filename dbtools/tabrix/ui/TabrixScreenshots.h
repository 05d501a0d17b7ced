#pragma once

#include "dbtools/tabrix/ui/CustomerListPreview.h"
#include "dbtools/tabrix/ui/OperatorWindows.h"
#include "dbtools/tabrix/ui/TransferWindow.h"

#include <QString>

namespace talvo::tabrix {

class ManagerWindow;

// Pictures for the documentation, taken offscreen: the main window, the
// operator dialog of master, the transfer window over the data root, the
// choice dialog for a customer already in the destination and the preview
// of the printed customer list. Files tabrix-manager-window.png, tabrix-operator-dialog.png,
// tabrix-transfer-window.png, tabrix-choice-dialog.png and tabrix-customer-list.png in
// `folder`. False when a picture could not be written.
bool TakeTabrixScreenshots(ManagerWindow& window, const OperatorServices& operators,
                           TransferWindow::Services transfer, const CustomerListPrinting& printing,
                           const QString& folder);

}  // namespace talvo::tabrix
