#pragma once

#include "dbtools/tabrix/logic/TabrixStartup.h"

#include "common/helpers/ModelTable.h"

class QWidget;

namespace talvo {
class Dialogs;
}

namespace talvo::tabrix {

class TabrixTexts;

// Export data of the main menu: the transfer window, modal, after the data
// root's access code (asked once per opening).
class TransferWindowOpener {
public:
    TransferWindowOpener(TabrixFolders folders, TabrixSettings settings, ModelNameTable names,
                         Dialogs& dialogs, const TabrixTexts& texts)
        : folders_(std::move(folders)),
          settings_(std::move(settings)),
          names_(std::move(names)),
          dialogs_(&dialogs),
          texts_(&texts) {}
    void operator()(QWidget* parent) const;

private:
    TabrixFolders folders_;
    TabrixSettings settings_;
    ModelNameTable names_;
    Dialogs* dialogs_;
    const TabrixTexts* texts_;
};

}  // namespace talvo::tabrix
