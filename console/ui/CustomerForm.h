#pragma once

#include "common/config/ConfigRecords.h"
#include "common/config/CustomerHeader.h"
#include "common/helpers/ModelTable.h"
#include "common/i18n/LanguageTable.h"
#include "common/platform/Dialogs.h"
#include "console/ui/logic/CustomerFormLogic.h"
#include "console/ui/logic/CustomerStore.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace talvo::console {

// The customer form: the customer's particulars, a free code on request,
// a note; OK stores the customer with the configuration image.
class CustomerForm final : public QDialog {
    Q_OBJECT
public:
    CustomerForm(config::Tag_Cliente& cliente, const config::Tag_GlobalBuffer& image,
                 CustomerStore& store, const ModelNameTable& modelNames,
                 const i18n::LanguageTable& texts, QWidget* parent = nullptr);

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

    config::Tag_Cliente& cliente_;
    const config::Tag_GlobalBuffer& image_;
    CustomerStore& store_;
    const ModelNameTable& modelNames_;
    const i18n::LanguageTable& texts_;
    QList<QPair<QLabel*, int>> captions_;
    Dialogs* dialogs_ = nullptr;
    CustomerFields shown_;
};

}  // namespace talvo::console
