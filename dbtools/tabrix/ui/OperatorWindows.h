#pragma once

#include "dbtools/tabrix/logic/OperatorActions.h"

#include <QString>

class QWidget;

namespace talvo {
class Dialogs;
}

namespace talvo::tabrix {

class LoginPrompt;
class TabrixTexts;

// What the operator windows share: users.db, the boxes, the texts, the
// login and the two captions of the .ln1 file.
struct OperatorServices {
    OperatorStore& store;
    Dialogs& dialogs;
    const TabrixTexts& texts;
    LoginPrompt& login;
    QString clockCaption;
    QString timerCaption;
};

// Set of the main menu: a login with the right to write operators, then the
// settings dialog for a new operator.
void SetOperator(const OperatorServices& services, QWidget* parent);
// Modify of the operator list: a login with the right to read operators,
// then the dialog filled from the operator.
void ModifyOperator(const OperatorServices& services, const QString& name, QWidget* parent);

}  // namespace talvo::tabrix
