#pragma once

#include "dbtools/tabrix/logic/OperatorRights.h"
#include "dbtools/tabrix/logic/OperatorStore.h"

#include <QString>

namespace talvo {
class Dialogs;
}

namespace talvo::tabrix {

class TabrixTexts;

// What the operator settings dialog holds and which of its controls the
// user may change.
struct OperatorForm {
    QString name;
    QString password;
    QString confirmation;
    OperatorRights rights;
    bool nameEditable = true;
    bool rightsEditable = true;
    bool masterFlagEditable = false;  // Accesso2 bit 7
    bool okEnabled = true;
};

// The empty dialog of Set (a new operator); the bit-7 box is disabled.
[[nodiscard]] OperatorForm NewOperatorForm();
// The dialog of Modify, filled from `stored`: for "master" only the bit-7
// box may change; OK needs the right to write operators.
[[nodiscard]] OperatorForm ModifyOperatorForm(const StoredOperator& stored,
                                              const LoginGrant& grant);

// The password fields take letters and digits only, at most 8.
[[nodiscard]] bool IsPasswordCharacter(QChar c);
inline constexpr int kPasswordLength = 8;

enum class SaveResult { KeepOpen, Close };

// OK of the settings dialog: an existing operator is overwritten after a
// question (its password after another), a new one is inserted. The masks
// of "master" are kept whatever the boxes say, but for the bit-7 box when
// it was enabled, so that someone always remains able to manage operators.
SaveResult SaveOperator(OperatorStore& store, const OperatorForm& form, Dialogs& dialogs,
                        const TabrixTexts& texts);

// Delete of the operator list, after a login granting `grant`. True when
// the operator was removed (the list is to be refilled).
bool DeleteOperator(OperatorStore& store, const QString& name, const LoginGrant& grant,
                    Dialogs& dialogs, const TabrixTexts& texts);

}  // namespace talvo::tabrix
