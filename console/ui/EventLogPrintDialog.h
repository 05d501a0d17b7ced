#pragma once

#include "common/i18n/LanguageTable.h"
#include "console/log/LogLines.h"

#include <QDate>
#include <QDialog>

#include <optional>

class QCheckBox;
class QDateEdit;

namespace talvo::console {

// Set-up of the log printout: every row, or only the rows of a range of
// whole days (first and last day of the log offered).
class EventLogPrintDialog final : public QDialog {
    Q_OBJECT
public:
    EventLogPrintDialog(const i18n::LanguageTable& texts, QDate firstDay, QDate lastDay,
                        QWidget* parent = nullptr);

    [[nodiscard]] QCheckBox* rangeCheck() const { return range_; }
    [[nodiscard]] QDateEdit* fromEdit() const { return from_; }
    [[nodiscard]] QDateEdit* toEdit() const { return to_; }
    // The days chosen; none: every row.
    [[nodiscard]] std::optional<DayRange> days() const;

private:
    QCheckBox* range_ = nullptr;
    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
};

}  // namespace talvo::console
