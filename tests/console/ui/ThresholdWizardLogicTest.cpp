#include "common/config/ConfigRecords.h"
#include "common/config/Thresholds.h"
#include "common/i18n/ConsoleText.h"
#include "console/ui/logic/ThresholdWizardLogic.h"

#include <gtest/gtest.h>

#include <vector>

namespace talvo {
namespace {

using console::ThresholdBox;
using console::ThresholdWizardLogic;
using console::WizardStep;
using Outcome = ThresholdWizardLogic::Outcome;

TEST(ThresholdWizardLogicTest, ReadingsAreCompensatedForTheSupply) {
    struct Case {
        std::uint8_t reading;
        std::uint8_t supply;
        double value;
    };
    for (const Case& c : {Case{200, 222, 200.0}, Case{30, 100, 30.0}, Case{130, 111, 80.0},
                          Case{250, 255, 282.7027}, Case{0, 222, 0.0}, Case{0, 255, -4.4595}})
        EXPECT_NEAR(console::CompensatedReading(c.reading, c.supply), c.value, 1e-4)
            << int{c.reading} << " at " << int{c.supply};
    EXPECT_EQ(console::SupplyVoltsText(222), QStringLiteral("27,63"));
    EXPECT_EQ(console::SupplyVoltsText(0), QStringLiteral("0,00"));
}

struct CycleCase {
    const char* name;
    bool mixedCallPoints;
    std::vector<std::uint8_t> readings;  // one per step, all at `supply`
    std::uint8_t supply;
    std::array<double, 4> raw;  // proposals in box order
};

class WizardCycle : public ::testing::TestWithParam<CycleCase> {};

TEST_P(WizardCycle, StepsThroughTheLineStatesAndProposesMeans) {
    const CycleCase& c = GetParam();
    ThresholdWizardLogic wizard(c.mixedCallPoints);
    EXPECT_EQ(wizard.step(), WizardStep::Idle);
    EXPECT_FALSE(wizard.instructionText().has_value());
    wizard.start();
    const std::vector<WizardStep> expectedSteps = {WizardStep::OpenLine, WizardStep::Standby,
                                                   WizardStep::Alarm, WizardStep::CallPoint};
    const std::vector<int> instructions = {i18n::kWizardOpenLineText, i18n::kWizardStandbyText,
                                           i18n::kWizardAlarmText, i18n::kWizardCallPointText};
    for (std::size_t i = 0; i < c.readings.size(); ++i) {
        EXPECT_EQ(wizard.step(), expectedSteps.at(i)) << c.name << " step " << i;
        EXPECT_EQ(wizard.instructionText(), instructions.at(i));
        EXPECT_FALSE(wizard.proposals().has_value());
        const bool last = i + 1 == c.readings.size();
        EXPECT_EQ(wizard.take(c.readings.at(i), c.supply), last ? Outcome::Done : Outcome::Next);
    }
    EXPECT_EQ(wizard.step(), WizardStep::Idle) << "a new cycle starts from the main button";
    ASSERT_TRUE(wizard.proposals().has_value());
    for (std::size_t i = 0; i < c.raw.size(); ++i)
        EXPECT_NEAR(wizard.proposals()->raw.at(i), c.raw.at(i), 1e-4) << c.name << " box " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WizardCycle,
    ::testing::Values(
        // Without call points the alarm/call-point threshold is the mean of
        // the alarm value and 30, and the call point is never asked for.
        CycleCase{"reference supply", false, {200, 150, 100}, 222, {175, 125, 65, 51}},
        CycleCase{"mixed call points", true, {200, 150, 100, 60}, 222, {175, 125, 80, 51}},
        CycleCase{"low supply", false, {230, 130, 80}, 111, {105, 67.5, 42.5, 51}}),
    [](const ::testing::TestParamInfo<CycleCase>& param) {
        std::string name = param.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST(ThresholdWizardLogicTest, ProposalsShowAsThresholdTexts) {
    ThresholdWizardLogic wizard(false);
    wizard.start();
    for (std::uint8_t r : {200, 150, 100}) static_cast<void>(wizard.take(r, 222));
    ASSERT_TRUE(wizard.proposals().has_value());
    const auto texts = wizard.proposals()->texts();
    EXPECT_EQ(texts.at(0), config::ThresholdText(175));
    EXPECT_EQ(texts.at(1), config::ThresholdText(125));
    EXPECT_EQ(texts.at(2), config::ThresholdText(65));
    EXPECT_EQ(texts.at(3), QStringLiteral("2,82"));
    EXPECT_FALSE(wizard.proposals()->outOfRange().has_value());
}

TEST(ThresholdWizardLogicTest, AMissingReadingKeepsTheStep) {
    ThresholdWizardLogic wizard(true);
    wizard.start();
    EXPECT_EQ(wizard.take(200, 222), Outcome::Next);
    EXPECT_EQ(wizard.take(config::kNoZoneReading, 222), Outcome::Missing);
    EXPECT_EQ(wizard.step(), WizardStep::Standby);
    EXPECT_EQ(wizard.take(150, 222), Outcome::Next);
    EXPECT_EQ(wizard.step(), WizardStep::Alarm);
}

TEST(ThresholdWizardLogicTest, StartingAgainDropsTheProposals) {
    ThresholdWizardLogic wizard(false);
    wizard.start();
    for (std::uint8_t r : {200, 150, 100}) static_cast<void>(wizard.take(r, 222));
    ASSERT_TRUE(wizard.proposals().has_value());
    wizard.start();
    EXPECT_FALSE(wizard.proposals().has_value());
    EXPECT_EQ(wizard.step(), WizardStep::OpenLine);
}

TEST(ThresholdWizardLogicTest, AProposalNoByteHoldsIsFound) {
    // r 250 at supply 255 compensates to 282.7: its means leave the byte.
    ThresholdWizardLogic wizard(false);
    wizard.start();
    for (std::uint8_t r : {250, 250, 250}) static_cast<void>(wizard.take(r, 255));
    ASSERT_TRUE(wizard.proposals().has_value());
    EXPECT_EQ(wizard.proposals()->outOfRange(), ThresholdBox::ApertoRiposo);

    console::WizardProposals low;
    low.raw = {100, 100, -4.46, 51};
    EXPECT_EQ(low.outOfRange(), ThresholdBox::CallPoint);
    console::WizardProposals edge;
    edge.raw = {255.2, 0.3, 100, 51};
    EXPECT_FALSE(edge.outOfRange().has_value()) << "rounds to 255 and 0";
}

// What the wizard shows is what Set writes: one rounding for both, over
// every proposal a byte can carry, whole or not.
TEST(ThresholdWizardLogicTest, TheShownValueIsTheValueSetWrites) {
    for (int hundredths = -40; hundredths <= 25540; ++hundredths) {
        console::WizardProposals proposals;
        proposals.raw = {hundredths / 100.0, 100, 100, 51};
        const std::optional<std::uint8_t> byte = proposals.byteOf(ThresholdBox::ApertoRiposo);
        ASSERT_TRUE(byte.has_value()) << hundredths;
        const QString shown = proposals.texts().at(0);
        EXPECT_EQ(config::ThresholdRawFromText(shown), byte) << shown.toStdString();
        EXPECT_EQ(shown, config::ThresholdText(*byte));
    }
}

TEST(ThresholdWizardLogicTest, EqualReadingsOfTheThreeStatesAreMarked) {
    struct Case {
        std::vector<std::uint8_t> readings;
        bool mixed;
        bool equal;
    };
    for (const Case& c :
         {Case{{120, 120, 120}, false, true}, Case{{120, 120, 121}, false, false},
          Case{{200, 150, 100}, false, false}, Case{{90, 90, 90, 60}, true, true}}) {
        ThresholdWizardLogic wizard(c.mixed);
        wizard.start();
        for (std::uint8_t r : c.readings) static_cast<void>(wizard.take(r, 222));
        ASSERT_TRUE(wizard.proposals().has_value());
        EXPECT_EQ(wizard.proposals()->readingsEqual, c.equal) << int{c.readings[2]};
    }
}

}  // namespace
}  // namespace talvo
