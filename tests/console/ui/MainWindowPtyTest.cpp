// The main window reading and sending a configuration in real time over a
// pseudo-terminal to the talvo-panelsim program, reached as COM1 the way the
// demo installation reaches it.

#include "common/config/ConfigReset.h"
#include "common/i18n/ConsoleText.h"
#include "common/platform/UserSettings.h"
#include "console/ui/ConsoleWiring.h"
#include "console/ui/KeypadChoiceDialog.h"
#include "console/ui/ZoneEditor.h"
#include "panelsim/SimulatorProcess.h"
#include "tests/console/ui/BusyAttempts.h"
#include "tests/console/ui/SessionFixture.h"
#include "tests/support/DataFolder.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidgetItem>

#include <memory>

namespace talvo {
namespace {

class MainWindowPtyTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::LoadEnglishState(state, dialogs);
        state.settings.DataPath = folder.file(QStringLiteral("Data"));
        const QString failure = test::MakeCurrentDataFolder(state.settings.DataPath, dialogs);
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();

        QString error;
        ASSERT_TRUE(panel.start({QStringLiteral("--model"), QStringLiteral("8"),
                                 QStringLiteral("--baud"), QStringLiteral("0")},
                                &error))
            << error.toStdString();
        IniFile settings = UserSettings::open(QStringLiteral("Software\\Talvoi"));
        settings.writeString(QStringLiteral("Communication"), QStringLiteral("Device1"),
                             panel.devicePath());
        ASSERT_TRUE(settings.save());
        state.settings.LocalPort = 1;

        wiring = std::make_unique<console::ConsoleWiring>(state, dialogs, clock, port);
        store = &wiring->store;
        session = &wiring->session;
        progress = &wiring->progress;
        window = &wiring->makeWindow();
        window->show();
        QApplication::processEvents();
    }

    test::TestFolder folder;
    test::ScriptedDialogs dialogs;
    console::ConsoleState state;
    panelsim::SimulatorProcess panel;
    SystemClock clock;
    link::TComm port;
    std::unique_ptr<console::ConsoleWiring> wiring;
    // Parts of the wiring, by their short names.
    console::DatabaseCustomerStore* store = nullptr;
    console::ConsoleSession* session = nullptr;
    ProgressModel* progress = nullptr;
    console::MainWindow* window = nullptr;
};

TEST_F(MainWindowPtyTest, ReadsAndSendsTheWholeConfigurationThroughComOne) {
    // The console starts on the 4-zone type; the panel says 8/24 and the
    // model question is answered Yes.
    dialogs.answerNext(DialogAnswer::Yes);
    window->run(console::Command::Read);
    ASSERT_EQ(dialogs.shown().size(), 1u) << dialogs.lastText().toStdString();
    EXPECT_EQ(dialogs.shown()[0].text,
              state.texts.lookupText(10213) + QLatin1Char('\n') +
                  state.texts.lookupText(i18n::kModelsComparedText)
                      .arg(QStringLiteral("Talvo - 8/24"), QStringLiteral("Talvo - 4")));
    EXPECT_EQ(session->cliente().TipoCentrale, '4');
    EXPECT_EQ(window->nodeItem(0)->text(0), QStringLiteral("Talvo - 8/24 1.3"));
    EXPECT_TRUE(session->unsavedChanges());

    session->working().Uscite.TempoRitardo = 24;
    window->run(console::Command::Send);
    session->working().Uscite.TempoRitardo = 0;
    window->run(console::Command::Read);
    EXPECT_EQ(session->working().Uscite.TempoRitardo, 24) << "the panel kept what was sent";
    EXPECT_EQ(dialogs.shown().size(), 1u) << dialogs.lastText().toStdString();
    EXPECT_TRUE(panel.stop());
}

TEST_F(MainWindowPtyTest, TheZonesPageReadKeepsItsPageItsCustomerAndTheWindowOpen) {
    config::Tag_Cliente other;
    config::Tag_GlobalBuffer otherImage;
    config::ResetImage(otherImage, other, session->resetSources());
    other.Nome = QStringLiteral("Bianchi Spa");
    ASSERT_TRUE(store->saveCustomer(QString(), other, otherImage));
    session->listCustomers(console::CustomerOrder::Nome);
    window->run(console::Command::NewCustomer);  // shows the list again
    ASSERT_EQ(window->customerList()->topLevelItemCount(), 1);

    window->pageTree()->setCurrentItem(window->nodeItem(6));
    auto* page = qobject_cast<console::ZoneEditor*>(window->currentPage());
    ASSERT_NE(page, nullptr);
    session->working().Uscite.TempoRitardo = 33;  // an unsaved change outside the zones

    // Acts once the first zone block has arrived, the progress window up
    // with its Stop.
    test::BusyAttempts attempts(*session, *window, 7, 0, [this] {
        return progress->position() > 0 && wiring->progressWindow.isVisible() &&
               wiring->progressWindow.stopButton()->isEnabled();
    });
    dialogs.answerNext(DialogAnswer::Yes);  // the panel is an 8/24
    // After the zones an 8/24 panel offers its keypads' names: none taken.
    bool keypadChoiceShown = false;
    QTimer cancelChoice;
    QObject::connect(&cancelChoice, &QTimer::timeout, [&keypadChoiceShown] {
        if (auto* choice =
                qobject_cast<console::KeypadChoiceDialog*>(QApplication::activeModalWidget())) {
            keypadChoiceShown = true;
            choice->reject();
        }
    });
    cancelChoice.start(10);
    page->readAction()->trigger();
    cancelChoice.stop();
    EXPECT_TRUE(keypadChoiceShown);

    EXPECT_TRUE(attempts.cameDuringOperation);
    EXPECT_FALSE(attempts.closeAccepted);
    EXPECT_EQ(attempts.status, state.texts.lookupText(i18n::kPanelBusyText));
    ASSERT_EQ(dialogs.shown().size(), 1u) << dialogs.lastText().toStdString();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->currentPage(), page);
    EXPECT_EQ(window->pageTree()->currentItem(), window->nodeItem(6));
    EXPECT_TRUE(session->cliente().Nome.isEmpty()) << "the other customer was not opened";
    EXPECT_EQ(session->working().Uscite.TempoRitardo, 33);
    EXPECT_EQ(page->grid()->rowCount(), 24) << "the read ended and showed the 8/24 zones";
    EXPECT_FALSE(session->busy());
    // The changes are not stored: closing asks, and Don't save closes.
    dialogs.clear();
    dialogs.answerNext(DialogAnswer::No);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(dialogs.lastText(), state.texts.lookupText(10204));
    EXPECT_TRUE(panel.stop());
}

}  // namespace
}  // namespace talvo
