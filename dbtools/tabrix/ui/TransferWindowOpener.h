#pragma once

#include "dbtools/tabrix/logic/CustomerListing.h"
#include "dbtools/tabrix/logic/TabrixStartup.h"

#include "common/helpers/ModelTable.h"

#include <functional>
#include <vector>

class QWidget;

namespace talvo {
class Dialogs;
class ProgressSink;
}  // namespace talvo

namespace talvo::tabrix {

class TabrixTexts;

// Export data of the main menu: the transfer window, modal, after the data
// root's access code (asked once per opening).
class TransferWindowOpener {
public:
    TransferWindowOpener(
        TabrixFolders folders, TabrixSettings settings, ModelNameTable names, Dialogs& dialogs,
        const TabrixTexts& texts, ProgressSink* progress = nullptr,
        std::function<void(const std::vector<ListedCustomer>&, QWidget*)> printList = {})
        : folders_(std::move(folders)),
          settings_(std::move(settings)),
          names_(std::move(names)),
          dialogs_(&dialogs),
          texts_(&texts),
          progress_(progress),
          printList_(std::move(printList)) {}
    void operator()(QWidget* parent) const;

private:
    TabrixFolders folders_;
    TabrixSettings settings_;
    ModelNameTable names_;
    Dialogs* dialogs_;
    const TabrixTexts* texts_;
    ProgressSink* progress_;
    std::function<void(const std::vector<ListedCustomer>&, QWidget*)> printList_;
};

}  // namespace talvo::tabrix
