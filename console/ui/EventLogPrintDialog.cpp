#include "console/ui/EventLogPrintDialog.h"

#include "common/i18n/ConsoleText.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>

namespace talvo::console {

EventLogPrintDialog::EventLogPrintDialog(const i18n::LanguageTable& texts, QDate firstDay,
                                         QDate lastDay, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TfrmPrintLogger"));
    setWindowTitle(texts.lookupText(i18n::kPrintText));
    const QString format = FourDigitYearDateFormat(QLocale());
    const auto dateEdit = [&](QDate day) {
        auto* edit = new QDateEdit(day, this);
        edit->setDisplayFormat(format);
        edit->setCalendarPopup(true);
        edit->setEnabled(false);
        return edit;
    };
    range_ = new QCheckBox(texts.lookupText(i18n::kPrintDateRangeText), this);
    from_ = dateEdit(firstDay);
    to_ = dateEdit(lastDay);
    connect(range_, &QCheckBox::toggled, from_, &QWidget::setEnabled);
    connect(range_, &QCheckBox::toggled, to_, &QWidget::setEnabled);
    auto* form = new QFormLayout(this);
    form->addRow(range_);
    form->addRow(texts.lookupText(i18n::kFromDateText), from_);
    form->addRow(texts.lookupText(i18n::kToDateText), to_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

std::optional<DayRange> EventLogPrintDialog::days() const {
    if (!range_->isChecked()) return std::nullopt;
    return DayRange{from_->date(), to_->date()};
}

}  // namespace talvo::console
