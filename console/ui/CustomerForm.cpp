#include "console/ui/CustomerForm.h"

#include "common/helpers/MessageBox.h"
#include "common/i18n/ConsoleText.h"
#include "common/widgets/WaitCursor.h"
#include "console/ui/logic/CustomerFormLogic.h"
#include "console/ui/logic/UnsavedWork.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>

namespace talvo::console {

namespace {

// Typing filters of the telephone and code boxes.
class CharacterFilter final : public QValidator {
public:
    CharacterFilter(bool (*accepts)(QChar), QObject* parent)
        : QValidator(parent), accepts_(accepts) {}
    State validate(QString& input, int& /*pos*/) const override {
        for (const QChar c : input) {
            if (!accepts_(c)) return Invalid;
        }
        return Acceptable;
    }

private:
    bool (*accepts_)(QChar);
};

}  // namespace

CustomerForm::CustomerForm(ConsoleSession& session, QWidget* parent)
    : QDialog(parent), session_(session), texts_(session.state().texts) {
    setObjectName(QStringLiteral("TfrmCliente"));
    auto* form = new QFormLayout;
    auto row = [&](int labelText, const char* name) {
        auto* label = new QLabel(this);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        captions_.append({label, labelText});
        form->addRow(label, edit);
        return edit;
    };
    txtNome = row(i18n::kCustomerNameText, "txtNome");
    txtIndirizzo = row(i18n::kAddressText, "txtIndirizzo");
    txtComune = row(i18n::kTownText, "txtComune");
    txtNumTelCliente = row(i18n::kTelephoneText, "txtNumTelCliente");
    txtDescrImpianto = row(i18n::kInstallationText, "txtDescrImpianto");

    auto* codeLabel = new QLabel(this);
    captions_.append({codeLabel, i18n::kCustomerCodeText});
    txtCodiceCliente = new QLineEdit(this);
    txtCodiceCliente->setObjectName(QStringLiteral("txtCodiceCliente"));
    txtCodiceCliente->setMaxLength(config::kCustomerCodeWidth);
    btnfindcode = new QPushButton(this);
    btnfindcode->setObjectName(QStringLiteral("btnfindcode"));
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(txtCodiceCliente);
    codeRow->addWidget(btnfindcode);
    form->addRow(codeLabel, codeRow);

    txtLastChange = row(i18n::kLastChangeText, "txtLastChange");
    txtTipoCentrale = row(i18n::kPanelTypeText, "txtTipoCentrale");
    txtFirmware = row(i18n::kFirmwareText, "txtFirmware");
    for (QLineEdit* shown : {txtLastChange, txtTipoCentrale, txtFirmware}) shown->setReadOnly(true);

    txtNumTelCliente->setValidator(new CharacterFilter(&AcceptedInTelephone, this));
    txtCodiceCliente->setValidator(new CharacterFilter(&AcceptedInCode, this));
    // The columns' widths, and the limit shown where the box is.
    const QString limit = texts_.lookupText(i18n::kFieldLimitText);
    for (QLineEdit* text : {txtNome, txtIndirizzo, txtComune, txtNumTelCliente, txtDescrImpianto}) {
        text->setMaxLength(config::kCustomerTextWidth);
        text->setToolTip(limit.arg(config::kCustomerTextWidth));
    }
    txtCodiceCliente->setToolTip(limit.arg(config::kCustomerCodeWidth));

    auto* noteLabel = new QLabel(this);
    captions_.append({noteLabel, i18n::kNoteText});
    noteEdit = new QPlainTextEdit(this);
    noteEdit->setObjectName(QStringLiteral("noteEdit"));
    noteEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    okButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QString(), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    cancelButton =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QString(), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(noteLabel);
    layout->addWidget(noteEdit);
    layout->addLayout(buttons);
    resize(480, 520);

    connect(btnfindcode, &QPushButton::clicked, this, &CustomerForm::onFindCodeClicked);
    connect(okButton, &QPushButton::clicked, this, &CustomerForm::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void CustomerForm::showEvent(QShowEvent* event) {
    fillForm();
    QDialog::showEvent(event);
}

void CustomerForm::fillForm() {
    setWindowTitle(texts_.lookupText(i18n::kCustomerCaptionText));
    for (const auto& [label, number] : captions_) label->setText(texts_.lookupText(number));
    btnfindcode->setText(texts_.lookupText(i18n::kFreeCodeText));
    okButton->setText(texts_.lookupText(i18n::kCustomerOkText));
    cancelButton->setText(texts_.lookupText(i18n::kCustomerCancelText));

    const config::Tag_Cliente& cliente = session_.cliente();
    const CustomerFields fields = FieldsOfCustomer(cliente, session_.store());
    txtNome->setText(fields.nome);
    txtIndirizzo->setText(fields.indirizzo);
    txtComune->setText(fields.comune);
    txtNumTelCliente->setText(fields.telefono);
    txtDescrImpianto->setText(fields.descrImpianto);
    txtCodiceCliente->setText(fields.codiceCliente);
    txtLastChange->setText(QLocale().toString(cliente.DataUltModifica, QLocale::ShortFormat));
    txtTipoCentrale->setText(session_.modelName());
    txtFirmware->setText(cliente.Rel_firmware);
    noteEdit->setPlainText(fields.note);
    shown_ = typedFields();
}

CustomerFields CustomerForm::typedFields() const {
    return {txtNome->text(),          txtIndirizzo->text(),     txtComune->text(),
            txtNumTelCliente->text(), txtDescrImpianto->text(), txtCodiceCliente->text(),
            noteEdit->toPlainText()};
}

void CustomerForm::reject() {
    if (dialogs_ != nullptr) {
        const auto same = [](const CustomerFields& a, const CustomerFields& b) {
            return a.nome == b.nome && a.indirizzo == b.indirizzo && a.comune == b.comune &&
                   a.telefono == b.telefono && a.descrImpianto == b.descrImpianto &&
                   a.codiceCliente == b.codiceCliente && a.note == b.note;
        };
        UnsavedWorkOf typed([&] { return result() != Accepted && !same(typedFields(), shown_); },
                            [this] {
                                onOkClicked();
                                return result() == Accepted;
                            });
        switch (
            AskBeforeLeaving(typed, *dialogs_, texts_.lookupText(i18n::kAskSaveCustomerFormText))) {
            case LeaveOutcome::Stay:
            case LeaveOutcome::Saved:  // OK closed the form
                return;
            case LeaveOutcome::NothingToSave:
            case LeaveOutcome::Discarded:
                break;
        }
    }
    QDialog::reject();
}

void CustomerForm::onFindCodeClicked() {
    QString code;
    {
        const WaitCursor seeking;  // the search walks the whole customer table
        code = session_.store().nextFreeCustomerCode();
    }
    // Longer than a code ("10000"): every code is taken. The box keeps its
    // four characters and what it held, and the user is told.
    if (code.size() > config::kCustomerCodeWidth) {
        say(i18n::kNoFreeCodeText);
        return;
    }
    if (!code.isEmpty()) txtCodiceCliente->setText(code);
}

void CustomerForm::say(int number) {
    if (dialogs_ == nullptr) {
        QApplication::beep();
        return;
    }
    ShowMessageBox(*dialogs_, texts_.lookupText(number), MessageKind::Warning);
}

void CustomerForm::onOkClicked() {
    CustomerFields fields = typedFields();
    const CustomerFormOutcome outcome = session_.storeCustomer(fields);
    txtCodiceCliente->setText(fields.codiceCliente);
    switch (outcome) {
        case CustomerFormOutcome::EmptyName:
            say(i18n::kEmptyCustomerNameText);
            txtNome->setFocus();
            break;
        case CustomerFormOutcome::Saved:
            accept();
            break;
        case CustomerFormOutcome::NotSaved:
            break;
    }
}

}  // namespace talvo::console
