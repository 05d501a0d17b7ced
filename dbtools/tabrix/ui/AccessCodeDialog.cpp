#include "dbtools/tabrix/ui/AccessCodeDialog.h"

#include "dbtools/tabrix/logic/DatabaseAccessCode.h"
#include "dbtools/tabrix/logic/TabrixTexts.h"

#include "common/helpers/MessageBox.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace talvo::tabrix {

AccessCodeDialog::AccessCodeDialog(QString code, Dialogs& dialogs, const TabrixTexts& texts,
                                   QWidget* parent)
    : QDialog(parent),
      code_(std::move(code)),
      dialogs_(dialogs),
      texts_(texts),
      password_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("TfrmPassword"));
    const QString caption =
        texts.text(TabrixText::PasswordCaption, QStringLiteral("Database password"));
    setWindowTitle(caption);
    password_->setEchoMode(QLineEdit::Password);
    password_->setMaxLength(8);
    auto* form = new QFormLayout(this);
    form->addRow(caption, password_);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(texts.text(TabrixText::PasswordOk, QStringLiteral("OK")),
                       QDialogButtonBox::AcceptRole);
    buttons->addButton(texts.text(TabrixText::PasswordCancel, QStringLiteral("Cancel")),
                       QDialogButtonBox::RejectRole);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &AccessCodeDialog::onOk);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void AccessCodeDialog::onOk() {
    if (AccessCodeMatches(password_->text(), code_)) {
        accept();
        return;
    }
    ShowMessageBox(dialogs_, texts_.text(TabrixText::PasswordWrong), MessageKind::Error);
}

}  // namespace talvo::tabrix
