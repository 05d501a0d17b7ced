#include "console/ui/DeleteDaysDialog.h"

#include "common/i18n/ConsoleText.h"
#include "console/log/LogLines.h"
#include "console/log/MaintenanceRegister.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

namespace talvo::console {

DeleteDaysDialog::DeleteDaysDialog(const i18n::LanguageTable& texts, Dialogs& dialogs, QDate today,
                                   int captionText, DeleteDaysTexts words, DeleteDaysStore store,
                                   QWidget* parent)
    : QDialog(parent), texts_(texts), dialogs_(dialogs), words_(words), store_(std::move(store)) {
    setObjectName(QStringLiteral("TfrmDeleteLogger"));
    setWindowTitle(texts.lookupText(captionText));
    // The form a date is written in shows in the empty box.
    const QString hint =
        FourDigitYearDateFormat(QLocale()) + QStringLiteral(" / ") + QStringLiteral("yyyy-MM-dd");
    const auto dateEdit = [&](const char* name) {
        auto* edit = new QLineEdit(RegisterDateText(today), this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setPlaceholderText(hint);
        edit->setToolTip(hint);
        return edit;
    };
    from_ = dateEdit("dtFrom");
    to_ = dateEdit("dtTo");
    auto* form = new QFormLayout(this);
    form->addRow(texts.lookupText(i18n::kFromDateText), from_);
    form->addRow(texts.lookupText(i18n::kToDateText), to_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &DeleteDaysDialog::onOkClicked);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void DeleteDaysDialog::setDates(const QString& from, const QString& to) {
    from_->setText(from);
    to_->setText(to);
}

void DeleteDaysDialog::onOkClicked() {
    const DeleteDaysInput input{from_->text(), to_->text(), texts_.lookupText(i18n::kFromDateText),
                                texts_.lookupText(i18n::kToDateText)};
    outcome_ = DeleteDays(input, words_, store_, dialogs_,
                          [this](int number) { return texts_.lookupText(number); });
    if (outcome_.removed) accept();
}

}  // namespace talvo::console
