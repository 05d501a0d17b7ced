#include "dbtools/tabrix/ui/OperatorWindows.h"

#include "dbtools/tabrix/logic/TabrixTexts.h"
#include "dbtools/tabrix/ui/LoginPrompt.h"
#include "dbtools/tabrix/ui/OperatorDialog.h"

#include "common/db/DatabaseError.h"

#include "common/helpers/MessageBox.h"

namespace talvo::tabrix {
namespace {

bool Granted(const OperatorServices& services, const LoginGrant& grant, OperatorRight right) {
    if (Grants(grant, right)) return true;
    ShowMessageBox(services.dialogs, services.texts.text(TabrixText::NoRight), MessageKind::Error);
    return false;
}

void ShowDialog(const OperatorServices& services, const OperatorForm& form, QWidget* parent) {
    OperatorDialog dialog(services.store, form, services.dialogs, services.texts,
                          services.clockCaption, services.timerCaption, parent);
    dialog.exec();
}

}  // namespace

void SetOperator(const OperatorServices& services, QWidget* parent) {
    if (!Granted(services, services.login.login(), OperatorRight::Write)) return;
    ShowDialog(services, NewOperatorForm(), parent);
}

void ModifyOperator(const OperatorServices& services, const QString& name, QWidget* parent) {
    if (name.isEmpty()) {
        ShowMessageBox(services.dialogs, services.texts.text(TabrixText::NoSelection),
                       MessageKind::Warning);
        return;
    }
    const LoginGrant grant = services.login.login();
    if (!Granted(services, grant, OperatorRight::Read)) return;
    try {
        const std::optional<StoredOperator> stored = services.store.find(name);
        if (!stored) return;
        ShowDialog(services, ModifyOperatorForm(*stored, grant), parent);
    } catch (const db::DatabaseError& error) {
        ShowMessageBox(services.dialogs, error.text(), MessageKind::Error);
    }
}

}  // namespace talvo::tabrix
