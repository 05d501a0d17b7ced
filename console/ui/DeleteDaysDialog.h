#pragma once

#include "common/i18n/LanguageTable.h"

#include <QDialog>
#include <QString>

#include <functional>

class QDateEdit;

namespace talvo::console {

// Asks for a range of whole days; OK runs `remove`, which closes the
// dialog when it succeeded and leaves it open to correct the dates when not.
// Form TfrmDeleteLogger.
class DeleteDaysDialog final : public QDialog {
    Q_OBJECT
public:
    DeleteDaysDialog(const i18n::LanguageTable& texts, QDate today, int captionText,
                     std::function<bool(QDate, QDate)> remove, QWidget* parent = nullptr);

    [[nodiscard]] QDateEdit* fromEdit() const { return from_; }
    [[nodiscard]] QDateEdit* toEdit() const { return to_; }
    void onOkClicked();

private:
    std::function<bool(QDate, QDate)> remove_;
    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
};

}  // namespace talvo::console
