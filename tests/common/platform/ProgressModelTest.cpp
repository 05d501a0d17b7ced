#include "tests/support/RecordingProgressSink.h"

#include "common/platform/ProgressModel.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

using std::chrono::milliseconds;

struct ProgressRig {
    VirtualClock clock;
    test::RecordingProgressSink view;
    bool abortRequested = false;
    ProgressModel model{view, abortRequested, clock};
};

TEST(ProgressModel, ShowingResetsBarAndTextsAndClearsTheAbortFlag) {
    ProgressRig r;
    r.model.setSectionTitle(QStringLiteral("Zones"));
    r.model.post(ProgressAction::ShowLabel);
    r.model.post(ProgressAction::ShowCaption);
    r.model.post(ProgressAction::SetMaximum, 54);
    r.model.post(ProgressAction::Advance, 16);
    EXPECT_EQ(r.model.position(), 16);
    r.model.post(ProgressAction::Hide);

    r.abortRequested = true;
    r.model.setSectionTitle(QStringLiteral("Outputs"));
    r.model.post(ProgressAction::ShowCaption);
    EXPECT_TRUE(r.model.visible());
    EXPECT_FALSE(r.abortRequested);
    EXPECT_EQ(r.model.position(), 0);
    EXPECT_EQ(r.model.caption(), QStringLiteral("Outputs"));
    EXPECT_TRUE(r.model.label().isEmpty());  // emptied by the show, not yet set again
}

TEST(ProgressModel, MessagesWhileShownKeepTheAbortFlag) {
    ProgressRig r;
    r.model.post(ProgressAction::ShowLabel);
    r.model.pressStop();
    r.model.post(ProgressAction::SetMaximum, 5);
    r.model.post(ProgressAction::ShowCaption);
    EXPECT_TRUE(r.abortRequested);
}

TEST(ProgressModel, AdvanceNeverShowsTheWindow) {
    ProgressRig r;
    r.model.post(ProgressAction::Advance, 8);
    EXPECT_FALSE(r.model.visible());
}

TEST(ProgressModel, HidingFillsTheBarAndPausesHalfASecondOnce) {
    ProgressRig r;
    r.model.post(ProgressAction::SetMaximum, 54);
    r.model.post(ProgressAction::Advance, 20);
    r.model.post(ProgressAction::Hide);
    EXPECT_FALSE(r.model.visible());
    EXPECT_EQ(r.model.position(), 54);
    r.model.post(ProgressAction::Hide);  // already hidden: no second pause
    EXPECT_EQ(r.clock.sleeps(), std::vector<Clock::Duration>{milliseconds(500)});
    ASSERT_FALSE(r.view.messages().empty());
    EXPECT_EQ(r.view.messages().back().action, ProgressAction::Hide);
}

TEST(ProgressModel, BarStaysWithinItsRange) {
    ProgressRig r;
    r.model.post(ProgressAction::SetMaximum, 11);
    r.model.post(ProgressAction::Advance, 8);
    r.model.post(ProgressAction::Advance, 8);
    EXPECT_EQ(r.model.position(), 11);
}

TEST(ProgressModel, EveryMessageLetsTheInterfaceProcessEvents) {
    ProgressRig r;
    const int before = r.view.eventsProcessed();
    r.model.post(ProgressAction::ShowLabel);
    r.model.post(ProgressAction::Advance, 1);
    r.model.post(ProgressAction::Hide);
    EXPECT_GE(r.view.eventsProcessed() - before, 3);
}

TEST(ProgressModel, StopButtonStateReachesTheView) {
    ProgressRig r;
    r.model.setStopEnabled(false);
    EXPECT_FALSE(r.model.stopEnabled());
    EXPECT_FALSE(r.view.stopEnabled());
}

}  // namespace
}  // namespace talvo
