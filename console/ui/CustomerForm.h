#pragma once

#include "common/platform/Dialogs.h"
#include "console/ui/logic/ConsoleSession.h"
#include "console/ui/logic/CustomerFormLogic.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace talvo::console {

// The customer form: the session's customer's particulars, a free code on
// request, a note; OK hands what was typed to the session, which stores the
// customer with the working image. A store refused leaves the form open.
class CustomerForm final : public QDialog {
    Q_OBJECT
public:
    explicit CustomerForm(ConsoleSession& session, QWidget* parent = nullptr);

    QLineEdit* txtNome;
    QLineEdit* txtIndirizzo;
    QLineEdit* txtComune;
    QLineEdit* txtNumTelCliente;
    QLineEdit* txtDescrImpianto;
    QLineEdit* txtCodiceCliente;
    QPushButton* btnfindcode;
    QLineEdit* txtLastChange;
    QLineEdit* txtTipoCentrale;
    QLineEdit* txtFirmware;
    QPlainTextEdit* noteEdit;
    QPushButton* okButton;
    QPushButton* cancelButton;

    void onFindCodeClicked();
    void onOkClicked();
    // Where the question about typed particulars is asked; none: Cancel
    // closes without asking.
    void setDialogs(Dialogs& dialogs) { dialogs_ = &dialogs; }
    // Cancel, Esc or the close box: with typed particulars asks Save /
    // Don't save / Cancel first.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillForm();
    [[nodiscard]] CustomerFields typedFields() const;
    // Text `number` in a warning box; a beep where no dialogs were given.
    void say(int number);

    ConsoleSession& session_;
    const i18n::LanguageTable& texts_;
    QList<QPair<QLabel*, int>> captions_;
    Dialogs* dialogs_ = nullptr;
    CustomerFields shown_;
};

}  // namespace talvo::console
