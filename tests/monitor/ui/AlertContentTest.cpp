#include "monitor/ui/logic/AlertContent.h"

#include "common/monitor/MonitorLanguage.h"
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
    EXPECT_TRUE(mails[0].subject.contains(QStringLiteral("Warehouse")));
    EXPECT_EQ(mails[0].body, QStringList{QStringLiteral("Zone alarm 6:")});
    // A flagged destination without an address sends nothing.
    state_.flags.Destination[2].clear();
    EXPECT_TRUE(monitor::AlertMails(alert, state_.flags, texts_).empty());
}

TEST_F(AlertContentTest, ZoneEventsNameTheZonesDescription) {
    state_.panels[3].Zone[6] = QStringLiteral("Kitchen");
    state_.panels[3].Zone[1] = QStringLiteral("Zone  2");  // the default says nothing more
    const monitor::MonitoredPanel& panel = state_.panels[3];
    EXPECT_EQ(monitor::DescribedEventName(texts_, panel, 6),
              QStringLiteral("Zone alarm 7 (Kitchen)"));
    EXPECT_EQ(monitor::DescribedEventName(texts_, panel, 30),
              QStringLiteral("Zone pre-alarm 7 (Kitchen)"));
    EXPECT_EQ(monitor::DescribedEventName(texts_, panel, 54),
              QStringLiteral("Zone fault 7 (Kitchen)"));
    EXPECT_EQ(monitor::DescribedEventName(texts_, panel, 1), QStringLiteral("Zone alarm 2"));
    EXPECT_EQ(monitor::DescribedEventName(texts_, panel, 0), QStringLiteral("Zone alarm 1"));
    EXPECT_EQ(monitor::DescribedEventName(texts_, panel, 72), QStringLiteral("Mains failure"));

    state_.procedures = {QStringLiteral("+++++0307+++++"), QStringLiteral("Shut the gas valve"),
                         QStringLiteral("-----0307-----")};
    state_.mailFlags.set(3, 6, 0, true);
    monitor::PanelStatus status{};
    status[39] = 0x26;  // day 9862 after 1 January 2000: 1 January 2027
    status[40] = 0x86;
    status[41] = 0x02;  // 630 minutes: 10:30
    status[42] = 0x76;
    const auto alert = monitor::BuildAlert(3, Events({6, 54}), state_, texts_, &status);
    EXPECT_EQ(alert.firstEventName, QStringLiteral("Zone alarm 7 (Kitchen)"));
    EXPECT_EQ(alert.memo.first(), QStringLiteral("Warehouse - Zone alarm 7 (Kitchen):"));
    EXPECT_EQ(alert.mailBodies[0].first(), QStringLiteral("Zone alarm 7 (Kitchen):"));
    EXPECT_EQ(alert.subject,
              table_.lookupText(6818).arg(QStringLiteral("Alarm"), QStringLiteral("Warehouse"),
                                          QStringLiteral("Zone alarm 7 (Kitchen)"),
                                          QStringLiteral("10:30 01/01/2027")));
    // A clock that is no time of day is left out.
    status[41] = 0x05;
    status[42] = 0xA0;
    EXPECT_EQ(monitor::BuildAlert(3, Events({6}), state_, texts_, &status).subject,
              QStringLiteral("Alarm: Warehouse, Zone alarm 7 (Kitchen)"));
}

TEST_F(AlertContentTest, ALostLinkIsAnAlertNamingThePanelAndWhatFailed) {
    state_.mailFlags.set(3, 60, 1, true);  // a zone fault to destination 2
    state_.mailFlags.set(3, 5, 0, true);   // an alarm only to destination 1
    struct Case {
        monitor::PortCondition condition;
        int text;
    };
    for (const Case& c : {Case{monitor::PortCondition::NoReply, 6807},
                          Case{monitor::PortCondition::Unplugged, 6808},
                          Case{monitor::PortCondition::PortBusy, 6809},
                          Case{monitor::PortCondition::NoPermission, 6810},
                          Case{monitor::PortCondition::CannotOpen, 6811},
                          Case{monitor::PortCondition::NoRs485Mode, 6812}}) {
        SCOPED_TRACE(c.text);
        const auto alert = monitor::BuildLinkLostAlert(3, 4, c.condition, state_, texts_);
        EXPECT_EQ(alert.level, AlertLevel::LinkLost);
        EXPECT_EQ(alert.panel, 3);
        EXPECT_EQ(alert.panelName, QStringLiteral("Warehouse"));
        EXPECT_EQ(alert.firstEventName,
                  table_.lookupText(6805) + QStringLiteral(": ") + table_.lookupText(c.text));
        const QString line = table_.lookupText(6813)
                                 .arg(QStringLiteral("Warehouse"))
                                 .arg(4)
                                 .arg(table_.lookupText(c.text));
        EXPECT_EQ(alert.memo.first(), line);
        EXPECT_TRUE(alert.mailBodies[0].isEmpty());
        EXPECT_EQ(alert.mailBodies[1], QStringList{line});
        EXPECT_TRUE(alert.subject.contains(QStringLiteral("Warehouse")));
    }
    EXPECT_TRUE(monitor::BuildLinkLostAlert(3, 4, monitor::PortCondition::Answering, state_, texts_)
                    .empty());
}

TEST(AlertQueue, TheMostSeriousComesFirstAndEqualOnesKeepTheirOrder) {
    monitor::AlertQueue<int> queue;
    struct Step {
        int id;
        AlertLevel level;
        std::size_t expectedAt;
    };
    for (const Step& step : {Step{1, AlertLevel::Fault, 0}, Step{2, AlertLevel::LinkLost, 1},
                             Step{3, AlertLevel::Alarm, 0}, Step{4, AlertLevel::Fault, 2},
                             Step{5, AlertLevel::PreAlarm, 1}, Step{6, AlertLevel::Alarm, 1}})
        EXPECT_EQ(queue.add(step.id, step.level), step.expectedAt) << step.id;
    EXPECT_EQ(queue.entries(), (std::vector<int>{3, 6, 5, 1, 4, 2}));
    EXPECT_LT(AlertLevel::LinkLost, AlertLevel::Fault);
    EXPECT_LT(AlertLevel::Fault, AlertLevel::Extinguishing);
    EXPECT_LT(AlertLevel::Extinguishing, AlertLevel::PreAlarm);
    // A flood keeps the most serious.
    for (int i = 0; i < 300; ++i) queue.add(100 + i, AlertLevel::Other);
    EXPECT_EQ(queue.size(), monitor::AlertQueue<int>::kLimit);
    EXPECT_EQ(queue.entries().front(), 3);
}

TEST_F(AlertContentTest, TheTrayNamesEveryPanelNotAtRestAndTheWorstCondition) {
    state_.panels[0].Name = QStringLiteral("Office");
    state_.panels[5].Name = QStringLiteral("Lab");
    state_.panels[6].Name = QStringLiteral("Unwatched");
    std::array<monitor::PanelWatch, monitor::kPanelCount> panels{};
    for (int p : {0, 3, 5}) {
        panels[static_cast<std::size_t>(p)].watched = true;
        panels[static_cast<std::size_t>(p)].link = monitor::PortCondition::Answering;
    }
    EXPECT_EQ(monitor::SummariseConditions(panels, state_, texts_), monitor::TrayCondition{});
    panels[6].status[20] = monitor::status_byte::kAlarmBit;  // not polled: not told
    panels[0].status[22] = monitor::status_byte::kFaultBit;
    panels[0].status[38] = 0x02;  // pre-extinguishing on module 2
    panels[3].link = monitor::PortCondition::NoReply;
    panels[3].status[22] = monitor::status_byte::kFaultBit;  // marked by the lost link
    auto summary = monitor::SummariseConditions(panels, state_, texts_);
    EXPECT_EQ(summary.worst, AlertLevel::Extinguishing);
    EXPECT_EQ(summary.lines, (QStringList{QStringLiteral("Office: Extinguishing, Fault"),
                                          QStringLiteral("Warehouse: no reply from the panel")}));
    panels[5].status[20] = monitor::status_byte::kAlarmBit | monitor::status_byte::kPreAlarmBit;
    summary = monitor::SummariseConditions(panels, state_, texts_);
    EXPECT_EQ(summary.worst, AlertLevel::Alarm);
    EXPECT_EQ(summary.lines.last(), QStringLiteral("Lab: Alarm, Pre-alarm"));
    EXPECT_EQ(monitor::LevelOfStatus(panels[5].status), AlertLevel::Alarm);
    EXPECT_EQ(monitor::LevelOfStatus(panels[0].status), AlertLevel::Extinguishing);
    EXPECT_EQ(monitor::LevelOfStatus(panels[1].status), AlertLevel::None);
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
        for (int n = 6801; n <= 6824; ++n) numbers.push_back(n);
        numbers.push_back(6718);
        for (int n : numbers) EXPECT_TRUE(table.findText(n).has_value()) << language << " " << n;
    }
}

}  // namespace
}  // namespace talvo::test
