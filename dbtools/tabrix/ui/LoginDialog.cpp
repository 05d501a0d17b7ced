#include "dbtools/tabrix/ui/LoginDialog.h"

#include "dbtools/tabrix/logic/TabrixTexts.h"

#include "common/db/DatabaseError.h"

#include "common/helpers/MessageBox.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

namespace talvo::tabrix {

LoginDialog::LoginDialog(const OperatorStore& store, Dialogs& dialogs, const TabrixTexts& texts,
                         QWidget* parent)
    : QDialog(parent),
      store_(store),
      dialogs_(dialogs),
      texts_(texts),
      name_(new QLineEdit(this)),
      password_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("TfrmLogin"));
    setWindowTitle(texts.text(TabrixText::Login, QStringLiteral("Login")) +
                   QStringLiteral(" (master)"));
    password_->setEchoMode(QLineEdit::Password);
    password_->setMaxLength(8);
    auto* form = new QFormLayout(this);
    form->addRow(texts.text(TabrixText::OperatorName, QStringLiteral("Operator")), name_);
    form->addRow(texts.text(TabrixText::OperatorPassword, QStringLiteral("Password")), password_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &LoginDialog::onOk);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void LoginDialog::onOk() {
    grant_ = {};
    try {
        const LoginOutcome outcome = store_.login(name_->text(), password_->text());
        if (outcome.refusal)
            ShowMessageBox(dialogs_, texts_.text(*outcome.refusal), MessageKind::Error);
        grant_ = outcome.grant;
    } catch (const db::DatabaseError& error) {
        ShowMessageBox(dialogs_, error.text(), MessageKind::Error);
    }
    accept();
}

LoginGrant LoginBoxPrompt::login() {
    LoginDialog box(store_, dialogs_, texts_, parent_);
    box.exec();
    return box.grant();
}

}  // namespace talvo::tabrix
