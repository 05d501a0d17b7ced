#include "dbtools/tabrix/logic/OperatorActions.h"

#include "dbtools/tabrix/logic/TabrixTexts.h"

#include "common/db/DatabaseError.h"
#include "common/db/OperatorPassword.h"

#include "common/helpers/MessageBox.h"
#include "common/helpers/TextHelpers.h"

namespace talvo::tabrix {
namespace {

constexpr int kMasterOnlyMask = 1 << kMasterOnlyBit;

bool Asked(Dialogs& dialogs, const QString& text) {
    return ShowMessageBox(dialogs, text, MessageKind::Information, MessageButtons::YesNo) ==
           DialogAnswer::Yes;
}

OperatorRights RightsToWrite(const StoredOperator& stored, const OperatorForm& form) {
    if (!IsMasterOperator(stored.name)) return form.rights;
    OperatorRights kept = stored.rights;
    if (form.masterFlagEditable)
        kept.accesso2 =
            (kept.accesso2 & ~kMasterOnlyMask) | (form.rights.accesso2 & kMasterOnlyMask);
    return kept;
}

}  // namespace

OperatorForm NewOperatorForm() { return {}; }

OperatorForm ModifyOperatorForm(const StoredOperator& stored, const LoginGrant& grant) {
    OperatorForm form;
    form.name = stored.name;
    const QString password = stored.password().value_or(QString());
    form.password = password;
    form.confirmation = password;
    form.rights = stored.rights;
    const bool master = IsMasterOperator(stored.name);
    form.nameEditable = !master;
    form.rightsEditable = !master;
    form.masterFlagEditable = master;
    form.okEnabled = Grants(grant, OperatorRight::Write);
    return form;
}

bool IsPasswordCharacter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

SaveResult SaveOperator(OperatorStore& store, const OperatorForm& form, Dialogs& dialogs,
                        const TabrixTexts& texts) {
    const QString name = TrimSpaces(form.name);
    if (name.isEmpty()) return SaveResult::KeepOpen;
    if (form.password != form.confirmation) {
        ShowMessageBox(dialogs, texts.text(TabrixText::PasswordsDiffer), MessageKind::Error);
        return SaveResult::KeepOpen;
    }
    try {
        bool written = false;
        if (const std::optional<StoredOperator> stored = store.find(name)) {
            if (Asked(dialogs, texts.text(TabrixText::OverwriteOperator))) {
                store.updateRights(name, RightsToWrite(*stored, form));
                written = true;
                // A stored form that does not decode differs from any typed one.
                if (stored->password() != form.password &&
                    Asked(dialogs, texts.text(TabrixText::ChangePassword)))
                    store.updateStoredPassword(name, db::EncodeOperatorPassword(form.password));
            }
        } else {
            store.insert({name, db::EncodeOperatorPassword(form.password), form.rights});
            written = true;
        }
        if (written)
            ShowMessageBox(dialogs, texts.text(TabrixText::OperatorSaved),
                           MessageKind::Information);
    } catch (const db::DatabaseError& error) {
        ShowMessageBox(dialogs, error.text(), MessageKind::Error);
    }
    return SaveResult::Close;
}

bool DeleteOperator(OperatorStore& store, const QString& name, const LoginGrant& grant,
                    Dialogs& dialogs, const TabrixTexts& texts) {
    if (!Grants(grant, OperatorRight::Write)) {
        ShowMessageBox(dialogs, texts.text(TabrixText::NoRight), MessageKind::Error);
        return false;
    }
    if (IsMasterOperator(name)) {
        ShowMessageBox(dialogs, texts.text(TabrixText::MasterUndeletable),
                       MessageKind::Information);
        return false;
    }
    if (!Asked(dialogs, texts.text(TabrixText::DeleteOperator))) return false;
    try {
        store.remove(name);
        return true;
    } catch (const db::DatabaseError& error) {
        ShowMessageBox(dialogs, error.text(), MessageKind::Error);
        return false;
    }
}

}  // namespace talvo::tabrix
