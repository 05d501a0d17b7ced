#include "dbtools/tabrix/ui/TransferWindowOpener.h"

#include "dbtools/tabrix/ui/AccessCodeDialog.h"
#include "dbtools/tabrix/ui/ChoiceDialog.h"
#include "dbtools/tabrix/ui/LoginDialog.h"
#include "dbtools/tabrix/ui/TransferWindow.h"

#include "common/db/EngineSettings.h"

namespace talvo::tabrix {

void TransferWindowOpener::operator()(QWidget* parent) const {
    ChooseDialogQuestions questions(*texts_, parent);
    const bool level5 = settings_.changeLevel && db::TableCreateLevel() > 5;
    TransferWindow window({folders_.dataRoot, level5, names_, *dialogs_, *texts_, questions,
                           [&](const QString& code) {
                               AccessCodeDialog box(code, *dialogs_, *texts_, parent);
                               return box.exec() == QDialog::Accepted;
                           },
                           progress_, printList_,
                           [&](const QString& originFolder) {
                               const OperatorStore store(originFolder);
                               LoginBoxPrompt prompt(store, *dialogs_, *texts_, parent);
                               return prompt.login();
                           }},
                          parent);
    if (!window.unlock()) return;
    window.showMaximized();
    window.exec();
}

}  // namespace talvo::tabrix
