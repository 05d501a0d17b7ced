#include "dbtools/tabrix/ui/OperatorDialog.h"

#include "dbtools/tabrix/logic/TabrixTexts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace talvo::tabrix {
namespace {

int& MaskOf(OperatorRights& rights, int mask) {
    return mask == 0 ? rights.accesso1 : mask == 1 ? rights.accesso2 : rights.accesso3;
}

}  // namespace

OperatorDialog::OperatorDialog(OperatorStore& store, const OperatorForm& form, Dialogs& dialogs,
                               const TabrixTexts& texts, const QString& clockCaption,
                               const QString& timerCaption, QWidget* parent)
    : QDialog(parent),
      store_(store),
      dialogs_(dialogs),
      texts_(texts),
      initial_(form),
      name_(new QLineEdit(form.name, this)),
      password_(new QLineEdit(form.password, this)),
      confirmation_(new QLineEdit(form.confirmation, this)) {
    setObjectName(QStringLiteral("TfrmOperator"));
    const auto t = [&](TabrixText number, const char* fallback) {
        return texts.text(number, QString::fromUtf8(fallback));
    };
    setWindowTitle(t(TabrixText::Set, "Set operator"));
    // Letters and digits only, at most 8.
    const QRegularExpression passwordRule(QStringLiteral("[0-9A-Za-z]{0,8}"));
    for (QLineEdit* edit : {password_, confirmation_}) {
        edit->setEchoMode(QLineEdit::Password);
        edit->setMaxLength(kPasswordLength);
        edit->setValidator(new QRegularExpressionValidator(passwordRule, edit));
    }
    name_->setEnabled(form.nameEditable);

    auto* layout = new QVBoxLayout(this);
    auto* loginGroup = new QGroupBox(t(TabrixText::Login, "Login"), this);
    auto* fields = new QFormLayout(loginGroup);
    fields->addRow(t(TabrixText::OperatorName, "Operator"), name_);
    fields->addRow(t(TabrixText::OperatorPassword, "Password"), password_);
    fields->addRow(t(TabrixText::OperatorConfirm, "Confirm password"), confirmation_);
    layout->addWidget(loginGroup);

    const QString read = t(TabrixText::Read, "Read");
    const QString write = t(TabrixText::Write, "Write");
    const QString readWrite = read + QLatin1Char('/') + write;
    struct Row {
        QString label;
        int mask;
        int firstBit;
        QString first;
        QString second;
    };
    const Row rows[] = {
        {t(TabrixText::DatabaseRights, "Database"), 0, 0, read, write},
        {t(TabrixText::LocalControl, "Local panel control"), 0, 2, read, readWrite},
        {t(TabrixText::RemoteControl, "Remote panel control"), 0, 4, read, readWrite},
        {t(TabrixText::OperatorControl, "Operator control"), 1, 0, read, write},
        {t(TabrixText::OperatorSpecial, "Rights"), 1, 2, t(TabrixText::SecondControlRead, ""),
         t(TabrixText::SecondControlWrite, "")},
        {clockCaption + QLatin1Char(':'), 2, 0, read, write},
        {timerCaption + QLatin1Char(':'), 2, 2, read, write},
    };
    auto* rights = new QGroupBox(t(TabrixText::OperatorData, "Operator data"), this);
    auto* grid = new QGridLayout(rights);
    int line = 0;
    for (const Row& row : rows) {
        grid->addWidget(new QLabel(row.label, rights), line, 0);
        for (int i = 0; i < 2; ++i) {
            auto* box = new QCheckBox(i == 0 ? row.first : row.second, rights);
            const int bit = row.firstBit + i;
            box->setChecked((MaskOf(initial_.rights, row.mask) >> bit) & 1);
            box->setEnabled(form.rightsEditable);
            grid->addWidget(box, line, 1 + i);
            boxes_.push_back({row.mask, bit, box});
        }
        ++line;
    }
    auto* masterFlag = new QCheckBox(t(TabrixText::MasterOnlyFlag, "Operator data locked"), rights);
    masterFlag->setChecked((initial_.rights.accesso2 >> kMasterOnlyBit) & 1);
    masterFlag->setEnabled(form.masterFlagEditable);
    grid->addWidget(masterFlag, line, 1, 1, 2);
    boxes_.push_back({1, kMasterOnlyBit, masterFlag});
    layout->addWidget(rights);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setEnabled(form.okEnabled);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &OperatorDialog::onOk);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QCheckBox* OperatorDialog::box(int mask, int bit) const {
    for (const RightBox& right : boxes_)
        if (right.mask == mask && right.bit == bit) return right.box;
    return nullptr;
}

OperatorForm OperatorDialog::form() const {
    OperatorForm form = initial_;
    form.name = name_->text();
    form.password = password_->text();
    form.confirmation = confirmation_->text();
    for (const RightBox& right : boxes_) {
        int& mask = MaskOf(form.rights, right.mask);
        mask = right.box->isChecked() ? (mask | (1 << right.bit)) : (mask & ~(1 << right.bit));
    }
    return form;
}

void OperatorDialog::onOk() {
    if (!ok_->isEnabled()) return;
    if (SaveOperator(store_, form(), dialogs_, texts_) == SaveResult::Close) accept();
}

}  // namespace talvo::tabrix
