#include "console/ui/logic/DeleteDays.h"

#include "common/db/DatabaseError.h"
#include "common/helpers/MessageBox.h"
#include "common/i18n/ConsoleText.h"
#include "console/log/LogLines.h"
#include "console/log/MaintenanceRegister.h"

namespace talvo::console {

std::optional<QDate> TypedDate(const QString& text, const QLocale& locale) {
    return RegisterDateOfText(text, locale);
}

DeleteDaysOutcome DeleteDays(const DeleteDaysInput& input, const DeleteDaysTexts& texts,
                             const DeleteDaysStore& store, Dialogs& dialogs,
                             const std::function<QString(int)>& text, const QLocale& locale) {
    DeleteDaysOutcome outcome;
    const auto dateOf = [&](const QString& typed, const QString& label) -> std::optional<QDate> {
        std::optional<QDate> date = TypedDate(typed, locale);
        if (!date)
            ShowMessageBox(dialogs,
                           text(i18n::kNotADateInBoxText)
                               .arg(label, typed.trimmed(), FourDigitYearDateFormat(locale)),
                           MessageKind::Warning);
        return date;
    };
    const std::optional<QDate> from = dateOf(input.fromText, input.fromLabel);
    if (!from) return outcome;
    const std::optional<QDate> to = dateOf(input.toText, input.toLabel);
    if (!to) return outcome;
    if (*from > *to) {
        ShowMessageBox(dialogs, text(i18n::kDeleteFromAfterToText), MessageKind::Warning);
        return outcome;
    }
    const QString fromShown = RegisterDateText(*from, locale);
    const QString toShown = RegisterDateText(*to, locale);
    try {
        const int count = store.count(*from, *to);
        if (count == 0) {
            ShowMessageBox(dialogs, text(texts.none), MessageKind::Information);
            return outcome;
        }
        if (ShowMessageBox(dialogs, text(texts.ask).arg(count).arg(fromShown, toShown),
                           MessageKind::Confirmation,
                           MessageButtons::YesNoDefaultNo) != DialogAnswer::Yes)
            return outcome;
        outcome.count = store.remove(*from, *to);
    } catch (const db::DatabaseError& e) {
        ShowMessageBox(dialogs, e.text(), MessageKind::Error);
        return outcome;
    }
    outcome.removed = true;
    outcome.word = text(texts.done).arg(outcome.count);
    return outcome;
}

}  // namespace talvo::console
