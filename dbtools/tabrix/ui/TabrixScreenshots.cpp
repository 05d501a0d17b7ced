#include "dbtools/tabrix/ui/TabrixScreenshots.h"

#include "dbtools/tabrix/logic/OperatorActions.h"
#include "dbtools/tabrix/ui/ChoiceDialog.h"
#include "dbtools/tabrix/ui/ManagerWindow.h"
#include "dbtools/tabrix/ui/OperatorDialog.h"

#include "common/db/DatabaseError.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>

namespace talvo::tabrix {
namespace {

bool Save(QWidget& widget, const QString& folder, const QString& name) {
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(name);
    if (widget.grab().save(path)) return true;
    std::fprintf(stderr, "could not write %s\n", path.toLocal8Bit().constData());
    return false;
}

}  // namespace

bool TakeTabrixScreenshots(ManagerWindow& window, const OperatorServices& operators,
                           TransferWindow::Services transfer, const CustomerListPrinting& printing,
                           const QString& folder) {
    if (!QDir().mkpath(folder)) return false;
    bool saved = true;
    window.show();
    saved = Save(window, folder, QStringLiteral("tabrix-manager-window.png")) && saved;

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
    saved = Save(operatorDialog, folder, QStringLiteral("tabrix-operator-dialog.png")) && saved;
    operatorDialog.reject();

    TransferWindow transferWindow(std::move(transfer), &window);
    transferWindow.resize(1100, 640);
    transferWindow.show();
    saved = Save(transferWindow, folder, QStringLiteral("tabrix-transfer-window.png")) && saved;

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
    saved = Save(choose, folder, QStringLiteral("tabrix-choice-dialog.png")) && saved;
    choose.reject();

    const std::unique_ptr<ReportPreview> preview =
        MakeCustomerListPreview(customers, printing, &transferWindow);
    preview->resize(900, 1000);
    preview->show();
    saved = Save(*preview, folder, QStringLiteral("tabrix-customer-list.png")) && saved;
    preview->reject();
    transferWindow.reject();
    return saved;
}

}  // namespace talvo::tabrix
