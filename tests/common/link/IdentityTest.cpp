#include "tests/support/ScriptedDialogs.h"
#include "tests/support/link/SimulatedLine.h"

#include "common/i18n/ConsoleText.h"
#include "common/link/PanelIdentity.h"
#include "common/link/TransferErrors.h"
#include "common/platform/ProgressModel.h"
#include "common/transfer/IdentityDecision.h"
#include "panelsim/ConfigPortPersonality.h"

#include "tests/support/RecordingProgressSink.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

struct ReleaseCase {
    std::uint8_t releaseByte;
    const char* text;
    bool supported;
};

class Release : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(Release, TextAndSupport) {
    EXPECT_EQ(link::ReleaseText(GetParam().releaseByte), QString::fromLatin1(GetParam().text));
    EXPECT_EQ(link::IsReleaseSupported(link::ReleaseText(GetParam().releaseByte)),
              GetParam().supported);
}

INSTANTIATE_TEST_SUITE_P(
    Identity, Release,
    ::testing::Values(ReleaseCase{0x13, "1.3", true}, ReleaseCase{0x14, "1.4", false},
                      ReleaseCase{0x1F, "1.15", true}, ReleaseCase{0x1A, "1.10", true},
                      ReleaseCase{0x00, "0.0", false}, ReleaseCase{0x01, "0.1", true},
                      ReleaseCase{0x20, "2.0", false}, ReleaseCase{0x10, "1.0", true},
                      ReleaseCase{0xFF, "15.1", false}));

// A panel of `model` and `release`, a console that believes `type`.
struct IdentityRun {
    IdentityRun(std::uint8_t model, std::uint8_t release, std::uint8_t type)
        : fixture(panelsim::PanelState::factoryDefault(model, release)),
          progress(view, flags.AbortRequested, fixture.clock) {
        fixture.params.TipoCentrale = type;
        fixture.params.Rel_firmware = QStringLiteral("1.00");
        fixture.params.dialogs = &dialogs;
        fixture.params.progress = &progress;
        fixture.params.refreshTitle = [this] { ++refreshes; };
        fixture.open();
        progress.post(ProgressAction::ShowCaption);
    }
    link::PanelIdentity check() { return link::CheckPanelIdentity(fixture.port, fixture.params); }
    bool run() { return transfer::SettlePanelIdentity(check(), fixture.params); }

    test::LinkFixture fixture;
    test::ScriptedDialogs dialogs;
    test::RecordingProgressSink view;
    link::TransferFlags flags;
    ProgressModel progress;
    int refreshes = 0;
};

struct FindingCase {
    std::uint8_t model;
    std::uint8_t release;
    panel::PanelTypeCode believed;
    link::PanelIdentity::Outcome outcome;
    std::optional<panel::PanelTypeCode> found;
    const char* releaseText;
    bool supported;
};

class Finding : public ::testing::TestWithParam<FindingCase> {};

// The check reports what the panel said and leaves the deciding, the asking
// and the parameters to its caller.
TEST_P(Finding, ReportsWithoutAskingOrChangingTheParameters) {
    const FindingCase& c = GetParam();
    IdentityRun r(c.model, c.release, panel::PanelTypeByte(c.believed));
    const link::PanelIdentity found = r.check();
    EXPECT_EQ(found.outcome, c.outcome);
    EXPECT_EQ(found.model, c.found);
    EXPECT_EQ(found.release, QString::fromLatin1(c.releaseText));
    EXPECT_EQ(found.releaseSupported, c.supported);
    EXPECT_TRUE(r.dialogs.shown().empty());
    EXPECT_EQ(r.refreshes, 0);
    EXPECT_EQ(r.fixture.params.TipoCentrale, panel::PanelTypeByte(c.believed));
    EXPECT_EQ(r.fixture.params.Rel_firmware, QStringLiteral("1.00"));
    EXPECT_TRUE(r.progress.visible());
}

using Outcome = link::PanelIdentity::Outcome;
using panel::PanelTypeCode;
INSTANTIATE_TEST_SUITE_P(
    Identity, Finding,
    ::testing::Values(FindingCase{4, 0x12, PanelTypeCode::Talvo4, Outcome::SameModel,
                                  PanelTypeCode::Talvo4, "1.2", true},
                      FindingCase{8, 0x14, PanelTypeCode::Talvo8_24, Outcome::SameModel,
                                  PanelTypeCode::Talvo8_24, "1.4", false},
                      FindingCase{8, 0x13, PanelTypeCode::Talvo4, Outcome::OtherModel,
                                  PanelTypeCode::Talvo8_24, "1.3", true},
                      FindingCase{3, 0x13, PanelTypeCode::Talvo4, Outcome::OtherModel, std::nullopt,
                                  "1.3", true}));

TEST(Identity, SilentPanelIsReportedUnreadable) {
    IdentityRun r(8, 0x13, panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24));
    r.fixture.params.Retry = 1;
    r.fixture.panel = std::make_unique<panelsim::SimulatedPanel>(
        panelsim::PanelState::factoryDefault(8, 0x13),
        std::make_unique<panelsim::ConfigPortPersonality>(),
        *panelsim::FaultPlan::parse(QStringLiteral("noecho@1-"), 1, nullptr), r.fixture.clock);
    r.fixture.open();
    EXPECT_EQ(r.check().outcome, link::PanelIdentity::Outcome::Unreadable);
    EXPECT_TRUE(r.dialogs.shown().empty());
}

TEST(Identity, MatchingModelAndSupportedReleaseProceedsWithoutAQuestion) {
    IdentityRun r(4, 0x12, panel::PanelTypeByte(panel::PanelTypeCode::Talvo4));
    EXPECT_TRUE(r.run());
    EXPECT_TRUE(r.dialogs.shown().empty());
    EXPECT_EQ(r.fixture.params.Rel_firmware, QStringLiteral("1.2"));
    EXPECT_EQ(r.refreshes, 1);
    EXPECT_TRUE(r.progress.visible());
}

TEST(Identity, MatchingModelWithUnsupportedReleaseIsRefused) {
    IdentityRun r(8, 0x14, panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24));
    EXPECT_FALSE(r.run());
    ASSERT_EQ(r.dialogs.shown().size(), 1u);
    EXPECT_EQ(r.dialogs.shown()[0].text, QStringLiteral("T10212"));
    EXPECT_EQ(r.dialogs.shown()[0].kind, MessageKind::Error);
    EXPECT_EQ(r.fixture.params.Rel_firmware, QStringLiteral("1.00"));
    EXPECT_FALSE(r.progress.visible());
}

TEST(Identity, OtherModelAcceptedTakesTheModelOver) {
    IdentityRun r(8, 0x13, panel::PanelTypeByte(panel::PanelTypeCode::Talvo4));
    r.dialogs.answerNext(DialogAnswer::Yes);
    EXPECT_TRUE(r.run());
    ASSERT_EQ(r.dialogs.shown().size(), 1u);
    EXPECT_EQ(r.dialogs.shown()[0].text, QStringLiteral("T10213"));
    EXPECT_EQ(r.dialogs.shown()[0].kind, MessageKind::Confirmation);
    EXPECT_EQ(r.dialogs.shown()[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(r.fixture.params.TipoCentrale, panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24));
    EXPECT_EQ(r.fixture.params.Rel_firmware, QStringLiteral("1.3"));
}

// Where the program names its models, the question names both.
TEST(Identity, TheModelQuestionNamesBothModels) {
    IdentityRun r(8, 0x13, panel::PanelTypeByte(panel::PanelTypeCode::Talvo4));
    r.fixture.params.text = [](int number) {
        return number == i18n::kModelsComparedText ? QStringLiteral("panel %1, here %2")
                                                   : QStringLiteral("T%1").arg(number);
    };
    r.fixture.params.modelName = [](std::uint8_t model) {
        return QStringLiteral("M%1").arg(model);
    };
    r.dialogs.answerNext(DialogAnswer::No);
    EXPECT_FALSE(r.run());
    ASSERT_EQ(r.dialogs.shown().size(), 1u);
    EXPECT_EQ(r.dialogs.shown()[0].text, QStringLiteral("T10213\npanel M52, here M51"));
}

TEST(Identity, OtherModelRefusedAbandonsButKeepsTheRelease) {
    IdentityRun r(2, 0x11, panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24));
    r.dialogs.answerNext(DialogAnswer::No);
    EXPECT_FALSE(r.run());
    EXPECT_EQ(r.fixture.params.TipoCentrale, panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24));
    EXPECT_EQ(r.fixture.params.Rel_firmware, QStringLiteral("1.1"));
    EXPECT_EQ(r.refreshes, 1);
    EXPECT_FALSE(r.progress.visible());
}

TEST(Identity, OtherModelAcceptedWithUnsupportedReleaseIsRefused) {
    IdentityRun r(2, 0x20, panel::PanelTypeByte(panel::PanelTypeCode::Talvo4));
    r.dialogs.answerNext(DialogAnswer::Yes);
    EXPECT_FALSE(r.run());
    ASSERT_EQ(r.dialogs.shown().size(), 2u);
    EXPECT_EQ(r.dialogs.shown()[1].text, QStringLiteral("T10212"));
    EXPECT_EQ(r.fixture.params.TipoCentrale, panel::PanelTypeByte(panel::PanelTypeCode::Talvo2));
    EXPECT_EQ(r.fixture.params.Rel_firmware, QStringLiteral("1.00"));
    EXPECT_EQ(r.refreshes, 1);
}

TEST(Identity, UnknownModelAcceptedKeepsThePanelType) {
    IdentityRun r(8, 0x13, panel::PanelTypeByte(panel::PanelTypeCode::Talvo4));
    r.fixture.panel->state().model = 3;
    r.dialogs.answerNext(DialogAnswer::Yes);
    EXPECT_TRUE(r.run());
    EXPECT_EQ(r.fixture.params.TipoCentrale, panel::PanelTypeByte(panel::PanelTypeCode::Talvo4));
}

TEST(Identity, SilentPanelGivesTheReadErrorForTheIdentityAddress) {
    IdentityRun r(8, 0x13, panel::PanelTypeByte(panel::PanelTypeCode::Talvo8_24));
    r.fixture.params.Retry = 1;
    // Nobody answers: the panel is replaced by a silent one.
    r.fixture.panel = std::make_unique<panelsim::SimulatedPanel>(
        panelsim::PanelState::factoryDefault(8, 0x13),
        std::make_unique<panelsim::ConfigPortPersonality>(),
        *panelsim::FaultPlan::parse(QStringLiteral("noecho@1-"), 1, nullptr), r.fixture.clock);
    r.fixture.open();
    EXPECT_FALSE(r.run());
    ASSERT_EQ(r.dialogs.shown().size(), 1u);
    EXPECT_EQ(r.dialogs.shown()[0].text, QStringLiteral("T10209 T10211: [$8001]"));
    EXPECT_EQ(r.dialogs.shown()[0].kind, MessageKind::Warning);
    EXPECT_FALSE(r.progress.visible());
}

TEST(TransferError, TextNamesKindAndAddressAndHidesTheProgress) {
    test::LinkFixture fixture;
    test::RecordingProgressSink view;
    link::TransferFlags flags;
    ProgressModel progress(view, flags.AbortRequested, fixture.clock);
    fixture.params.progress = &progress;
    progress.post(ProgressAction::ShowLabel);
    EXPECT_EQ(link::TransferErrorText(link::TransferKind::Read, 0x8001, fixture.params),
              QStringLiteral("T10209 T10211: [$8001]"));
    EXPECT_FALSE(progress.visible());
    EXPECT_EQ(link::TransferErrorText(link::TransferKind::Write, 0xb2c8, fixture.params),
              QStringLiteral("T10210 T10211: [$B2C8]"));
    EXPECT_EQ(link::TransferErrorText(link::TransferKind::Write, 0x0A, fixture.params),
              QStringLiteral("T10210 T10211: [$000A]"));
}

}  // namespace
}  // namespace talvo
