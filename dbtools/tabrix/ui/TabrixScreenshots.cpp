#include "dbtools/tabrix/ui/TabrixScreenshots.h"

#include "dbtools/tabrix/logic/OperatorActions.h"
#include "dbtools/tabrix/ui/ChoiceDialog.h"
#include "dbtools/tabrix/ui/ManagerWindow.h"
#include "dbtools/tabrix/ui/OperatorDialog.h"

#include "common/db/DatabaseError.h"
#include "common/widgets/Screenshots.h"

namespace talvo::tabrix {
bool TakeTabrixScreenshots(ManagerWindow& window, const OperatorServices& operators,
                           TransferWindow::Services transfer, const CustomerListPrinting& printing,
                           const QString& folderPath) {
    ScreenshotFolder folder(folderPath);
    if (!folder.create()) return false;
    window.show();
    folder.save(window, QStringLiteral("tabrix-manager-window.png"));

    // master as Modify shows it to an operator with every right.
    OperatorForm form = NewOperatorForm();
    try {
        if (const std::optional<StoredOperator> master =
                operators.store.find(QStringLiteral("master")))
            form = ModifyOperatorForm(*master, LoginGrant{true, true, true});
    } catch (const db::DatabaseError&) {
        // Without users.db the empty dialog of Set is shown.
    }
    OperatorDialog operatorDialog(operators.store, form, operators.dialogs, operators.texts,
                                  operators.clockCaption, operators.timerCaption, &window);
    operatorDialog.show();
    folder.save(operatorDialog, QStringLiteral("tabrix-operator-dialog.png"));
    operatorDialog.reject();

    TransferWindow transferWindow(std::move(transfer), &window);
    transferWindow.resize(1100, 640);
    transferWindow.show();
    folder.save(transferWindow, QStringLiteral("tabrix-transfer-window.png"));

    // The first listed customer, met in the destination under another code.
    const std::vector<ListedCustomer>& customers = transferWindow.customers();
    ChoiceQuestion question;
    if (!customers.empty()) {
        const ListedCustomer& first = customers.front();
        question.origin = {first.code, first.name, first.town, QString()};
        question.destination = {QStringLiteral("0001"), first.name, first.town, QString()};
        question.proposed = {first.code, first.name.leftJustified(32) + QStringLiteral("00"),
                             first.town, QString()};
    }
    ChoiceDialog choose(question, operators.texts, &transferWindow);
    choose.show();
    folder.save(choose, QStringLiteral("tabrix-choice-dialog.png"));
    choose.reject();

    const std::unique_ptr<ReportPreview> preview =
        MakeCustomerListPreview(customers, printing, &transferWindow);
    preview->resize(900, 1000);
    preview->show();
    folder.save(*preview, QStringLiteral("tabrix-customer-list.png"));
    preview->reject();
    transferWindow.reject();
    return folder.allSaved();
}

}  // namespace talvo::tabrix
