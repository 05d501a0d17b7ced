// Programming -> compare with panel on the offscreen platform, over a
// simulated panel in virtual time whose memory changes behind the
// console's back.

#include "console/ui/CompareWindow.h"
#include "console/ui/ConsoleWiring.h"
#include "panelsim/PanelState.h"
#include "tests/console/ui/SessionFixture.h"
#include "tests/support/DataFolder.h"
#include "tests/support/link/SimulatedLine.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace talvo {
namespace {

constexpr int kZone3PreAlarm = 32 + 2;  // zone block byte of zone 3's pre-alarm time

class CompareWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::LoadEnglishState(state, dialogs);
        state.settings.DataPath = folder.file(QStringLiteral("Data"));
        const QString failure = test::MakeCurrentDataFolder(state.settings.DataPath, dialogs);
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        wiring = std::make_unique<console::ConsoleWiring>(state, dialogs, link.clock, link.port);
        window = &wiring->makeWindow();
        window->show();
        QApplication::processEvents();
        // The working configuration as the panel holds it, saved as the
        // reference.
        window->run(console::Command::Read);
        ASSERT_TRUE(dialogs.shown().empty()) << dialogs.lastText().toStdString();
        session().working().Zone[2].Descrizione = QStringLiteral("Kitchen");
        dialogs.clear();
        link.transcript.clear();
    }

    console::ConsoleSession& session() { return wiring->session; }

    // Runs the command; `answer` sees the comparison window once it is up
    // (the read before it dispatches events too, so it is looked for until
    // it comes) and presses one of its buttons.
    void compare(const std::function<void(console::CompareWindow&)>& answer) {
        shown = false;
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* form = qobject_cast<console::CompareWindow*>(QApplication::activeModalWidget());
            if (form == nullptr) return;
            poll.stop();
            shown = true;
            rows.clear();
            for (int s = 0; s < form->differences->topLevelItemCount(); ++s) {
                const QTreeWidgetItem* branch = form->differences->topLevelItem(s);
                for (int f = 0; f < branch->childCount(); ++f) {
                    const QTreeWidgetItem* row = branch->child(f);
                    rows.push_back({branch->text(0), row->text(0), row->text(1), row->text(2)});
                }
            }
            answer(*form);
            if (form->isVisible()) form->reject();
        });
        poll.start();
        window->run(console::Command::Compare);
    }

    [[nodiscard]] std::vector<std::uint16_t> writtenAddresses() const {
        std::vector<std::uint16_t> addresses;
        for (const auto& exchange : test::SimulatedLine::ExchangesIn(link.transcript))
            if (!exchange.isRead) addresses.push_back(exchange.address);
        return addresses;
    }

    test::TestFolder folder;
    test::ScriptedDialogs dialogs;
    console::ConsoleState state;
    test::LinkFixture link{panelsim::PanelState::factoryDefault(4, 0x13)};
    std::unique_ptr<console::ConsoleWiring> wiring;
    console::MainWindow* window = nullptr;
    bool shown = false;
    std::vector<QStringList> rows;  // section, field, panel, configuration
};

TEST_F(CompareWindowTest, ShowsAZoneChangedOnThePanelAndSendsOnlyTheZones) {
    const config::Tag_GlobalBuffer before = session().working();
    link.panel->state().memory[kZone3PreAlarm] = 30;

    compare([](console::CompareWindow& form) {
        EXPECT_TRUE(form.sendButton->isEnabled());
        form.sendButton->click();
    });
    ASSERT_TRUE(shown);
    ASSERT_EQ(rows.size(), 1u) << "the zone's new name lives in the keypads, not the panel";
    EXPECT_EQ(rows[0], (QStringList{"Zones", "Zone 3 - Pre-alarm time (s)", "150", "0"}));
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.lastText().toStdString();

    EXPECT_EQ(link.panel->state().memory[kZone3PreAlarm], 0) << "the configuration's value sent";
    EXPECT_EQ(session().working(), before) << "the comparison leaves the configuration";
    const std::vector<std::uint16_t> written = writtenAddresses();
    ASSERT_FALSE(written.empty());
    for (const std::uint16_t address : written)
        EXPECT_TRUE(address < 0x30 || address == 0x38) << "written at " << address;
    EXPECT_FALSE(session().busy());
    EXPECT_TRUE(window->action(console::Command::Compare)->isEnabled());
}

TEST_F(CompareWindowTest, TakesThePanelsValuesIntoTheWorkingImageUnsaved) {
    link.panel->state().memory[0x30] = 0x0F;  // NAC1 pre-alarm pattern
    link.panel->state().memory[kZone3PreAlarm] = 6;
    compare([](console::CompareWindow& form) { form.takeButton->click(); });
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], QStringLiteral("Zones"));
    EXPECT_EQ(rows[1], (QStringList{"Outputs", "NAC1 pre-alarm pattern", "11110000", "00000000"}));

    EXPECT_EQ(session().working().Uscite.PatternPreNac1, 0x0F);
    EXPECT_EQ(session().working().Zone[2].TPreallarme, 6);
    EXPECT_EQ(session().working().Zone[2].Descrizione, QStringLiteral("Kitchen"))
        << "what the panel does not hold stays";
    EXPECT_TRUE(session().unsavedChanges());
    EXPECT_TRUE(writtenAddresses().empty());
}

TEST_F(CompareWindowTest, AnEqualPanelSaysSoAndOffersNothingToMove) {
    const config::Tag_GlobalBuffer before = session().working();
    QString summary;
    compare([&](console::CompareWindow& form) {
        summary = form.summary->text();
        EXPECT_FALSE(form.sendButton->isEnabled());
        EXPECT_FALSE(form.takeButton->isEnabled());
        form.closeButton->click();
    });
    ASSERT_TRUE(shown);
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(summary, QStringLiteral("The configuration matches the panel."));
    EXPECT_EQ(session().working(), before);
    EXPECT_TRUE(writtenAddresses().empty());
}

TEST_F(CompareWindowTest, AFailedReadShowsNoComparison) {
    link.unpluggedUntil = std::optional<Clock::TimePoint>{};  // gone for good
    compare([](console::CompareWindow& form) { form.closeButton->click(); });
    EXPECT_FALSE(shown);
    EXPECT_FALSE(dialogs.shown().empty()) << "the port's failure is told";
    EXPECT_FALSE(session().busy());
}

TEST_F(CompareWindowTest, RefusedWhileAnotherPanelOperationRuns) {
    bool ran = false;
    session().runPanelOperation([&] {
        window->run(console::Command::Compare);
        ran = true;
        return true;
    });
    EXPECT_TRUE(ran);
    EXPECT_FALSE(shown);
    EXPECT_TRUE(link.transcript.empty()) << "nothing went on the line";
}

}  // namespace
}  // namespace talvo
