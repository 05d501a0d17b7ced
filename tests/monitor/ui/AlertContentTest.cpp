#include "monitor/ui/logic/AlertContent.h"

#include "monitor/engine/MonitorLanguage.h"
#include "monitor/ui/logic/MailNotifier.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

namespace talvo::test {
namespace {

using monitor::AlertLevel;

class AlertContentTest : public testing::Test {
protected:
    void SetUp() override {
        TestFolder empty;
        ASSERT_EQ(monitor::LoadMonitorLanguage(table_, empty.path(), QStringLiteral("English"),
                                               ResourcesFolder()),
                  std::nullopt);
        state_.panels[3].Name = QStringLiteral("Warehouse");
    }

    static monitor::NewEventFlags Events(std::initializer_list<int> indexes) {
        monitor::NewEventFlags flags{};
        for (int e : indexes) flags[static_cast<std::size_t>(e / 8)] |= std::uint8_t(1u << (e % 8));
        return flags;
    }

    i18n::LanguageTable table_;
    monitor::MonitorTexts texts_{table_};
    monitor::MonitorState state_;
};

TEST_F(AlertContentTest, EventNamesByRange) {
    EXPECT_EQ(monitor::EventName(texts_, 0), QStringLiteral("Zone alarm 1"));
    EXPECT_EQ(monitor::EventName(texts_, 23), QStringLiteral("Zone alarm 24"));
    EXPECT_EQ(monitor::EventName(texts_, 24), QStringLiteral("Zone pre-alarm 1"));
    EXPECT_EQ(monitor::EventName(texts_, 48), QStringLiteral("Zone fault 1"));
    EXPECT_EQ(monitor::EventName(texts_, 72), QStringLiteral("Mains failure"));
    EXPECT_EQ(monitor::EventName(texts_, 73), QStringLiteral("Warning-device output fault"));
    EXPECT_EQ(monitor::EventName(texts_, 77), QStringLiteral("Battery fault"));
    EXPECT_EQ(monitor::EventName(texts_, 79), QStringLiteral("NAC output 2 fault"));
}

TEST_F(AlertContentTest, ProcedureKeys) {
    EXPECT_EQ(monitor::ProcedureKey(3, 11), QStringLiteral("0312"));
    EXPECT_EQ(monitor::ProcedureKey(0, 4), QStringLiteral("0005"));
    EXPECT_EQ(monitor::ProcedureKey(7, 79), QStringLiteral("0780"));
}

TEST_F(AlertContentTest, ABlockEndsAtItsEndLineOrTheNextStart) {
    const QStringList procedures{
        QStringLiteral("+++++0312+++++"), QStringLiteral("Call the fire brigade"),
        QStringLiteral("Open gate 2"),    QStringLiteral("-----0312-----"),
        QStringLiteral("stray line"),     QStringLiteral("+++++0001+++++"),
        QStringLiteral("Check zone 1"),   QStringLiteral("+++++0101+++++"),
        QStringLiteral("Panel 2 only"),   QStringLiteral("-----0101-----")};
    EXPECT_EQ(
        monitor::FindProcedure(procedures, QStringLiteral("0312")),
        (QStringList{QStringLiteral("Call the fire brigade"), QStringLiteral("Open gate 2")}));
    // The block of 0001 lost its end line: it stops before the next block.
    EXPECT_EQ(monitor::FindProcedure(procedures, QStringLiteral("0001")),
              QStringList{QStringLiteral("Check zone 1")});
    EXPECT_FALSE(monitor::FindProcedure(procedures, QStringLiteral("0002")).has_value());
}

TEST_F(AlertContentTest, TwoZonesInOnePollMakeOneAlertNamingTheLowerZone) {
    state_.procedures = {QStringLiteral("+++++0305+++++"),  QStringLiteral("Evacuate hall B"),
                         QStringLiteral("-----0305-----"),  QStringLiteral("+++++0302+++++"),
                         QStringLiteral("Evacuate hall A"), QStringLiteral("-----0302-----")};
    const auto alert = monitor::BuildAlert(3, Events({4, 1}), state_, texts_);
    EXPECT_EQ(alert.firstEvent, 1);
    EXPECT_EQ(alert.level, AlertLevel::Alarm);
    EXPECT_EQ(alert.panelName, QStringLiteral("Warehouse"));
    EXPECT_EQ(alert.firstEventName, QStringLiteral("Zone alarm 2"));
    EXPECT_EQ(alert.memo, (QStringList{QStringLiteral("Warehouse - Zone alarm 2:"),
                                       QStringLiteral("Evacuate hall A"), QString(),
                                       QStringLiteral("Warehouse - Zone alarm 5:"),
                                       QStringLiteral("Evacuate hall B"), QString()}));
    for (const auto& body : alert.mailBodies) EXPECT_TRUE(body.isEmpty());
}

TEST_F(AlertContentTest, LevelFollowsTheFirstEvent) {
    EXPECT_EQ(monitor::BuildAlert(3, Events({30, 50}), state_, texts_).level, AlertLevel::PreAlarm);
    EXPECT_EQ(monitor::BuildAlert(3, Events({75}), state_, texts_).level, AlertLevel::Fault);
    EXPECT_EQ(monitor::BuildAlert(3, Events({50, 75}), state_, texts_).level, AlertLevel::Fault);
    EXPECT_TRUE(monitor::BuildAlert(3, Events({}), state_, texts_).empty());
}

TEST_F(AlertContentTest, MailBodiesHoldOnlyTheFlaggedEvents) {
    state_.procedures = {QStringLiteral("+++++0373+++++"), QStringLiteral("Check the charger"),
                         QStringLiteral("-----0373-----")};
    state_.mailFlags.set(3, 72, 2, true);
    state_.mailFlags.set(2, 0, 2, true);  // another panel's flag
    const auto alert = monitor::BuildAlert(3, Events({0, 72}), state_, texts_);
    EXPECT_TRUE(alert.mailBodies[0].isEmpty());
    EXPECT_TRUE(alert.mailBodies[1].isEmpty());
    EXPECT_EQ(alert.mailBodies[2],
              (QStringList{QStringLiteral("Mains failure:"), QStringLiteral("Check the charger")}));
    EXPECT_TRUE(alert.mailBodies[3].isEmpty());
}

TEST_F(AlertContentTest, OnlyDestinationThreeFlaggedMakesExactlyOneMail) {
    state_.mailFlags.set(3, 5, 2, true);
    state_.flags.Source = QStringLiteral("monitor@site.example");
    for (std::size_t k = 0; k < 4; ++k)
        state_.flags.Destination[k] = QStringLiteral(" d%1@site.example ").arg(k + 1);
    const auto alert = monitor::BuildAlert(3, Events({5, 6}), state_, texts_);
    const auto mails = monitor::AlertMails(alert, state_.flags, texts_);
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].to, QStringLiteral("d3@site.example"));
    EXPECT_EQ(mails[0].from, QStringLiteral("monitor@site.example"));
    EXPECT_EQ(mails[0].subject, QStringLiteral("Warehouse"));
    EXPECT_EQ(mails[0].body, QStringList{QStringLiteral("Zone alarm 6:")});
    // A flagged destination without an address sends nothing.
    state_.flags.Destination[2].clear();
    EXPECT_TRUE(monitor::AlertMails(alert, state_.flags, texts_).empty());
}

TEST(MonitorWindowTexts, EveryNumberTheWindowsUseIsInBothLanguages) {
    for (const char* language : {"English", "Italiano"}) {
        i18n::LanguageTable table;
        TestFolder empty;
        ASSERT_EQ(monitor::LoadMonitorLanguage(table, empty.path(), QString::fromLatin1(language),
                                               ResourcesFolder()),
                  std::nullopt);
        std::vector<int> numbers{119, 120, 121, 122, 152, 154, 155, 159, 164, 165, 175, 181,
                                 182, 183, 187, 188, 189, 190, 201, 202, 203, 206, 6301};
        for (int n = 100; n <= 118; ++n) numbers.push_back(n);
        for (int n = 126; n <= 143; ++n) numbers.push_back(n);
        for (int n = 6601; n <= 6628; ++n) numbers.push_back(n);
        for (int n : numbers) EXPECT_TRUE(table.findText(n).has_value()) << language << " " << n;
    }
}

}  // namespace
}  // namespace talvo::test
