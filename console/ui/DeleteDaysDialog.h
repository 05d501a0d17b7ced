#pragma once

#include "common/i18n/LanguageTable.h"
#include "common/platform/Dialogs.h"
#include "console/ui/logic/DeleteDays.h"

#include <QDialog>
#include <QString>

class QLineEdit;

namespace talvo::console {

// Asks for a range of whole days as typed dates (the locale's short form or
// ISO); OK checks them, asks with the number of rows it will remove and
// removes them (DeleteDays). It closes once rows were removed and stays
// open, the rows untouched, on every refusal.
class DeleteDaysDialog final : public QDialog {
    Q_OBJECT
public:
    DeleteDaysDialog(const i18n::LanguageTable& texts, Dialogs& dialogs, QDate today,
                     int captionText, DeleteDaysTexts words, DeleteDaysStore store,
                     QWidget* parent = nullptr);

    [[nodiscard]] QLineEdit* fromEdit() const { return from_; }
    [[nodiscard]] QLineEdit* toEdit() const { return to_; }
    // The two boxes as typed.
    void setDates(const QString& from, const QString& to);
    void onOkClicked();
    // What the last OK did.
    [[nodiscard]] const DeleteDaysOutcome& outcome() const { return outcome_; }

private:
    const i18n::LanguageTable& texts_;
    Dialogs& dialogs_;
    DeleteDaysTexts words_;
    DeleteDaysStore store_;
    DeleteDaysOutcome outcome_;
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
};

}  // namespace talvo::console
