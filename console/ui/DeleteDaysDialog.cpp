#include "console/ui/DeleteDaysDialog.h"

#include "common/i18n/ConsoleText.h"
#include "console/log/LogLines.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>

namespace talvo::console {

DeleteDaysDialog::DeleteDaysDialog(const i18n::LanguageTable& texts, QDate today, int captionText,
                                   std::function<bool(QDate, QDate)> remove, QWidget* parent)
    : QDialog(parent), remove_(std::move(remove)) {
    setObjectName(QStringLiteral("frmDeleteLogger"));
    setWindowTitle(texts.lookupText(captionText));
    const QString format = FourDigitYearDateFormat(QLocale());
    const auto dateEdit = [&] {
        auto* edit = new QDateEdit(today, this);
        edit->setDisplayFormat(format);
        edit->setCalendarPopup(true);
        return edit;
    };
    from_ = dateEdit();
    to_ = dateEdit();
    auto* form = new QFormLayout(this);
    form->addRow(texts.lookupText(i18n::kFromDateText), from_);
    form->addRow(texts.lookupText(i18n::kToDateText), to_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &DeleteDaysDialog::onOkClicked);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void DeleteDaysDialog::onOkClicked() {
    if (remove_ && remove_(from_->date(), to_->date())) accept();
}

}  // namespace talvo::console
