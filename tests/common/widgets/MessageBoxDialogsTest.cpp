#include "common/widgets/MessageBoxDialogs.h"

#include "tests/common/widgets/TestApplication.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

// Runs under the offscreen platform (set by the test registration): a box
// there must answer at once instead of waiting for a click nobody can make.
TEST(MessageBoxDialogs, HeadlessBoxesTakeTheFirstButtonWithoutWaiting) {
    test::TestApplication();
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));

    MessageBoxDialogs dialogs;
    EXPECT_EQ(dialogs.showMessage(QStringLiteral("q"), MessageKind::Confirmation,
                                  MessageButtons::YesNo, 0),
              DialogAnswer::Yes);
    EXPECT_EQ(dialogs.showMessage(QStringLiteral("w"), MessageKind::Warning, MessageButtons::Ok, 0),
              DialogAnswer::Ok);
    EXPECT_EQ(dialogs.showMessage(QStringLiteral("c"), MessageKind::Information,
                                  MessageButtons::OkCancel, 0),
              DialogAnswer::Ok);
}

}  // namespace
}  // namespace talvo
