#include "common/helpers/MessageBox.h"

#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

TEST(ShowMessageBox, EmptyTextShowsNothingAndAnswersNone) {
    test::ScriptedDialogs dialogs;
    dialogs.answerNext(DialogAnswer::Yes);
    EXPECT_EQ(ShowMessageBox(dialogs, QString(), MessageKind::Confirmation, MessageButtons::YesNo),
              DialogAnswer::None);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(static_cast<int>(DialogAnswer::None), 0);
}

TEST(ShowMessageBox, PassesTextKindAndButtonsAndReturnsTheAnswer) {
    test::ScriptedDialogs dialogs;
    dialogs.answerNext(DialogAnswer::No);
    EXPECT_EQ(ShowMessageBox(dialogs, QStringLiteral("Delete?"), MessageKind::Warning,
                             MessageButtons::YesNo),
              DialogAnswer::No);
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Delete?"));
    EXPECT_EQ(dialogs.shown()[0].kind, MessageKind::Warning);
    EXPECT_EQ(dialogs.shown()[0].buttons, MessageButtons::YesNo);
}

}  // namespace
}  // namespace talvo
