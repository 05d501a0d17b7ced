#pragma once

#include "common/platform/Dialogs.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <functional>
#include <optional>

namespace talvo::console {

// The texts one delete of whole days speaks with (numbers of the language file).
struct DeleteDaysTexts {
    int ask = 0;   // %1 count, %2 from, %3 to
    int done = 0;  // %1 count
    int none = 0;
};

// What the delete dialog's boxes hold and what they are called.
struct DeleteDaysInput {
    QString fromText;
    QString toText;
    QString fromLabel;
    QString toLabel;
};

struct DeleteDaysOutcome {
    bool removed = false;  // rows were removed: the dialog closes, the grid reloads
    int count = 0;         // how many
    QString word;          // what the status bar says when removed
};

// The rows of whole days the store holds, and their removal in one
// transaction; both throw db::DatabaseError.
struct DeleteDaysStore {
    std::function<int(QDate, QDate)> count;
    std::function<int(QDate, QDate)> remove;
};

// A typed date: the locale's short form (four-digit year) or ISO
// (2026-12-04), in any locale, the C locale included.
[[nodiscard]] std::optional<QDate> TypedDate(const QString& text,
                                             const QLocale& locale = QLocale());

// OK of a delete dialog: reads the two boxes (a box that holds no date is
// refused by its name), refuses From after To, counts the rows, says
// when there are none, asks with the number, removes and gives the number
// removed. Every refusal and a database failure leave the dialog open and
// the rows as they were.
[[nodiscard]] DeleteDaysOutcome DeleteDays(const DeleteDaysInput& input,
                                           const DeleteDaysTexts& texts,
                                           const DeleteDaysStore& store, Dialogs& dialogs,
                                           const std::function<QString(int)>& text,
                                           const QLocale& locale = QLocale());

}  // namespace talvo::console
