#include "console/ui/logic/DeleteDays.h"
#include "console/ui/logic/UnsavedWork.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

// A typed date is taken in the locale's short form and in ISO, whatever
// the locale; anything else is no date.
TEST(DeleteDaysTest, TypedDatesInTheLocalesFormAndInIso) {
    struct Case {
        QLocale locale;
        QString typed;
        QDate expected;  // invalid: refused
    };
    const QDate day(2026, 12, 4);
    const Case cases[] = {
        {QLocale::c(), QStringLiteral("2026-12-04"), day},
        {QLocale::c(), QLocale::c().toString(day, QLocale::c().dateFormat(QLocale::ShortFormat)),
         day},
        {QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("04/12/2026"), day},
        {QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("4/12/2026"), day},
        {QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral(" 2026-12-04 "), day},
        {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("12/4/2026"), day},
        {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("2026-12-04"), day},
        {QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("31/02/2026"), QDate()},
        {QLocale::c(), QStringLiteral("2026-02-31"), QDate()},
        {QLocale::c(), QStringLiteral("tomorrow"), QDate()},
        {QLocale::c(), QString(), QDate()},
    };
    for (const Case& c : cases) {
        const std::optional<QDate> date = console::TypedDate(c.typed, c.locale);
        EXPECT_EQ(date.value_or(QDate()), c.expected)
            << c.locale.name().toStdString() << " [" << c.typed.toStdString() << "]";
    }
}

// The rule every holder of unsaved work leaves by, answer by answer.
TEST(UnsavedWorkRuleTest, LeavingAnswerByAnswer) {
    struct Case {
        bool unsaved;
        DialogAnswer answer;
        bool saveStores;
        console::LeaveOutcome outcome;
        int saves;
        int discards;
    };
    using console::LeaveOutcome;
    const Case cases[] = {
        {false, DialogAnswer::Yes, true, LeaveOutcome::NothingToSave, 0, 0},
        {true, DialogAnswer::Yes, true, LeaveOutcome::Saved, 1, 0},
        {true, DialogAnswer::Yes, false, LeaveOutcome::Stay, 1, 0},
        {true, DialogAnswer::No, true, LeaveOutcome::Discarded, 0, 1},
        {true, DialogAnswer::Cancel, true, LeaveOutcome::Stay, 0, 0},
        {true, DialogAnswer::None, true, LeaveOutcome::Stay, 0, 0},
    };
    for (const Case& c : cases) {
        test::ScriptedDialogs dialogs;
        dialogs.answerNext(c.answer);
        bool unsaved = c.unsaved;
        int saves = 0;
        int discards = 0;
        console::UnsavedWorkOf work([&] { return unsaved; },
                                    [&] {
                                        ++saves;
                                        if (c.saveStores) unsaved = false;
                                        return c.saveStores;
                                    },
                                    [&] { ++discards; });
        EXPECT_EQ(console::AskBeforeLeaving(work, dialogs, QStringLiteral("Save?")), c.outcome);
        EXPECT_EQ(saves, c.saves);
        EXPECT_EQ(discards, c.discards);
        EXPECT_EQ(dialogs.shown().size(), c.unsaved ? 1U : 0U);
        if (c.unsaved) {
            EXPECT_EQ(dialogs.shown()[0].buttons, MessageButtons::YesNoCancel);
        }
        EXPECT_EQ(console::MayLeave(c.outcome), c.outcome != LeaveOutcome::Stay);
    }
}

}  // namespace
}  // namespace talvo
