#include "monitor/ui/logic/SettingsLogic.h"

#include "common/monitor/MonitorLanguage.h"
#include "common/monitor/PortSlots.h"
#include "monitor/ui/logic/DescriptionLogic.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

namespace talvo::test {
namespace {

using monitor::SettingsForm;

class SettingsLogicTest : public testing::Test {
protected:
    void SetUp() override {
        TestFolder empty;
        ASSERT_EQ(monitor::LoadMonitorLanguage(table_, empty.path(), QStringLiteral("English"),
                                               ResourcesFolder()),
                  std::nullopt);
        state_.panels[1].Com = 2;
        state_.panels[1].Name = QStringLiteral("Office");
        state_.panels[4].Com = 3;
        state_.panels[4].Name = QStringLiteral("Warehouse");
        state_.panels[4].L2Code = 1234;
        state_.flags.Source = QStringLiteral("monitor@example.org");
    }

    i18n::LanguageTable table_;
    monitor::MonitorTexts texts_{table_};
    monitor::MonitorState state_;
};

TEST_F(SettingsLogicTest, FormShowsTheState) {
    const SettingsForm form = monitor::SettingsFormOf(state_);
    EXPECT_EQ(form.com[1], 2);
    EXPECT_EQ(form.com[4], 3);
    EXPECT_EQ(form.names[4], QStringLiteral("Warehouse"));
    EXPECT_EQ(form.codes[4], QStringLiteral("1234"));
    EXPECT_EQ(form.codes[0], QStringLiteral("5807"));
    EXPECT_EQ(form.source, QStringLiteral("monitor@example.org"));
}

TEST_F(SettingsLogicTest, APortTakenFromAnotherPanelLeavesItUnmonitored) {
    SettingsForm form = monitor::SettingsFormOf(state_);
    EXPECT_EQ(monitor::ChoosePort(form, 1, 3), std::vector<int>{4});
    EXPECT_EQ(form.com[1], 3);
    EXPECT_EQ(form.com[4], 0);
    ASSERT_TRUE(monitor::ApplySettings(form, state_).has_value());
    EXPECT_EQ(state_.panels[1].Com, 3);
    EXPECT_EQ(state_.panels[4].Com, 0);
    const monitor::PortAssignment ports = monitor::AssignPortSlots(state_.panels);
    EXPECT_EQ(ports.ports[2].panel, 1);
    EXPECT_FALSE(ports.panels[4].monitored());
    // Choosing "no port" takes nothing from anybody.
    EXPECT_TRUE(monitor::ChoosePort(form, 2, 0).empty());
}

TEST_F(SettingsLogicTest, CodesAreOneToFourDigits) {
    const struct {
        const char* text;
        std::optional<int> code;
    } cases[] = {{"0", 0},
                 {"5807", 5807},
                 {"0042", 42},
                 {"", std::nullopt},
                 {"12345", std::nullopt},
                 {"-1", std::nullopt},
                 {"12a", std::nullopt},
                 {" 12", std::nullopt},
                 {"١٢", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(monitor::ParseLevel2Code(QString::fromUtf8(c.text)), c.code) << c.text;
}

TEST_F(SettingsLogicTest, ABadBoxLeavesEverythingAsItWas) {
    const monitor::MonitorState before = state_;
    const struct {
        const char* what;
        void (*spoil)(SettingsForm&);
    } cases[] = {
        {"bad code on the last panel", [](SettingsForm& f) { f.codes[7] = QStringLiteral("12x"); }},
        {"two panels on one port", [](SettingsForm& f) { f.com[6] = 2; }},
        {"port beyond COM8", [](SettingsForm& f) { f.com[3] = 9; }},
        {"long name", [](SettingsForm& f) { f.names[3] = QStringLiteral("A name of seventeen"); }},
    };
    for (const auto& c : cases) {
        SettingsForm form = monitor::SettingsFormOf(state_);
        // Earlier boxes hold changes that must not be applied either.
        form.names[0] = QStringLiteral("Changed");
        form.com[0] = 5;
        form.codes[0] = QStringLiteral("42");
        form.backLogging = true;
        c.spoil(form);
        EXPECT_FALSE(monitor::CheckSettings(form).empty()) << c.what;
        EXPECT_FALSE(monitor::ApplySettings(form, state_).has_value()) << c.what;
        EXPECT_EQ(state_.panels, before.panels) << c.what;
        EXPECT_EQ(state_.flags, before.flags) << c.what;
    }
}

TEST_F(SettingsLogicTest, ProblemsNameEveryBadPanel) {
    SettingsForm form = monitor::SettingsFormOf(state_);
    form.codes[2] = QString();
    form.codes[5] = QStringLiteral("99999");
    form.com[6] = 3;
    const monitor::SettingsProblems problems = monitor::CheckSettings(form);
    EXPECT_EQ(problems.badCodes, (std::vector<int>{2, 5}));
    EXPECT_EQ(problems.sharedPorts, std::vector<int>{6});
}

TEST_F(SettingsLogicTest, ApplyTakesOverOptionsAndSaysWhatChanged) {
    SettingsForm form = monitor::SettingsFormOf(state_);
    form.codes[4] = QStringLiteral("0077");
    form.autoStart = true;
    form.backLogging = true;
    form.sendMail = true;
    form.destinations[3] = QStringLiteral("chief@example.org");
    const auto applied = monitor::ApplySettings(form, state_);
    ASSERT_TRUE(applied.has_value());
    EXPECT_TRUE(applied->backLoggingSwitchedOn);
    EXPECT_TRUE(applied->autoStartChanged);
    EXPECT_EQ(state_.panels[4].L2Code, 77);
    EXPECT_EQ(state_.flags.BackLogging, 1);
    EXPECT_EQ(state_.flags.SendMail, 1);
    EXPECT_EQ(state_.flags.Destination[3], QStringLiteral("chief@example.org"));
    // Leaving archiving on does not ask for another scan.
    const auto again = monitor::ApplySettings(form, state_);
    ASSERT_TRUE(again.has_value());
    EXPECT_FALSE(again->backLoggingSwitchedOn);
    EXPECT_FALSE(again->autoStartChanged);
}

TEST_F(SettingsLogicTest, ApplySaysWhichPanelsHaveANewPortAndWhetherNamesChanged) {
    SettingsForm form = monitor::SettingsFormOf(state_);
    auto applied = monitor::ApplySettings(form, state_);
    ASSERT_TRUE(applied.has_value());
    EXPECT_TRUE(applied->newPorts.empty()) << "an unchanged form reopens no port";
    EXPECT_FALSE(applied->namesChanged);
    monitor::ChoosePort(form, 1, 3);  // taken from panel 4
    form.com[6] = 7;
    form.names[0] = QStringLiteral("Front");
    applied = monitor::ApplySettings(form, state_);
    ASSERT_TRUE(applied.has_value());
    EXPECT_EQ(applied->newPorts, (std::vector<int>{1, 4, 6}));
    EXPECT_TRUE(applied->namesChanged);
    // What the window opens with: the state, and the desktop's autostart.
    const SettingsForm baseline = monitor::SettingsBaseline(state_, true);
    EXPECT_TRUE(baseline.autoStart);
    EXPECT_EQ(baseline.com, form.com);
    EXPECT_EQ(baseline.names, form.names);
}

TEST_F(SettingsLogicTest, DefaultsReplaceNamesDescriptionsAndProcedures) {
    state_.panels[2].Zone[4] = QStringLiteral("Kitchen");
    state_.panels[7].Repeater[3] = QStringLiteral("Gate");
    state_.procedures = {QStringLiteral("+++++0101+++++"), QStringLiteral("x"),
                         QStringLiteral("-----0101-----")};
    monitor::ApplyDefaultNames(state_, texts_);
    EXPECT_EQ(state_.panels[2].Name, QStringLiteral("Panel  3"));
    EXPECT_EQ(state_.panels[2].Zone[4], QStringLiteral("Zone  5"));
    EXPECT_EQ(state_.panels[7].Repeater[3], QStringLiteral("Repeater  4"));
    EXPECT_EQ(state_.panels[0].PowerSupply[0], QStringLiteral("Power station  1"));
    EXPECT_TRUE(state_.procedures.isEmpty());
    EXPECT_EQ(state_.panels[4].Com, 3);
    EXPECT_EQ(state_.panels[4].L2Code, 1234);
}

}  // namespace
}  // namespace talvo::test
