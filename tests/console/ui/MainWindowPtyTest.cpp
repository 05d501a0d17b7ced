// The main window reading and sending a configuration in real time over a
// pseudo-terminal to the talvo-panelsim program, reached as COM1 the way the
// demo installation reaches it.

#include "common/platform/UserSettings.h"
#include "common/transfer/ProgressModel.h"
#include "console/core/SettingsStore.h"
#include "console/ui/Main.h"
#include "console/ui/Progress.h"
#include "console/ui/logic/DatabaseCustomerStore.h"
#include "console/ui/logic/LinkConfigTransfer.h"
#include "dbtools/engine/Restructure.h"
#include "dbtools/engine/ShippedStructure.h"
#include "panelsim/SimulatorProcess.h"
#include "tests/console/ui/SessionFixture.h"

#include <QApplication>
#include <QTreeWidgetItem>

namespace talvo {
namespace {

TEST(MainWindowPtyTest, ReadsAndSendsTheWholeConfigurationThroughComOne) {
    test::TestFolder folder;
    test::ScriptedDialogs dialogs;
    console::ConsoleState state;
    test::LoadEnglishState(state, dialogs);
    state.settings.DataPath = folder.file(QStringLiteral("Data"));
    db::InstallShippedStructure(state.settings.DataPath, test::ResourcesFolder());
    ASSERT_TRUE(db::RestructureDatabase(state.settings.DataPath, state.settings.DataPath, false,
                                        nullptr, false, {dialogs, nullptr, false})
                    .completed);

    panelsim::SimulatorProcess panel;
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

    SystemClock clock;
    console::DatabaseCustomerStore store(
        state.settings.DataPath, dialogs, [&state](int n) { return state.texts.lookupText(n); },
        state.modelNames, clock);
    console::ConsoleSession session(state, store, dialogs, clock);
    link::TransferFlags flags;
    console::TfrmProgress progressWindow(state.texts);
    transfer::ProgressModel progress(progressWindow, flags, clock);
    progressWindow.attach(progress);
    link::TComm port;
    port.settingsKeys = console::ConsoleSettingsKeys();
    console::LinkConfigTransfer transfer(session, port, flags, clock, dialogs, &progress);
    console::MainWindowServices services;
    services.dialogs = &dialogs;
    services.transfer = &transfer;
    services.progress = &progress;
    console::TfrmMain window(session, services);
    window.show();
    QApplication::processEvents();

    // The console starts on the 4-zone type; the panel says 8/24 and the
    // model question is answered Yes.
    dialogs.answerNext(DialogAnswer::Yes);
    window.run(console::Command::Read);
    ASSERT_EQ(dialogs.shown().size(), 1u) << dialogs.lastText().toStdString();
    EXPECT_EQ(dialogs.shown()[0].text, state.texts.lookupText(10213));
    EXPECT_EQ(session.cliente().TipoCentrale, '4');
    EXPECT_EQ(window.nodeItem(0)->text(0), QStringLiteral("Talvo - 8/24 1.3"));
    EXPECT_TRUE(session.unsavedChanges());

    session.working().Uscite.TempoRitardo = 24;
    window.run(console::Command::Send);
    session.working().Uscite.TempoRitardo = 0;
    window.run(console::Command::Read);
    EXPECT_EQ(session.working().Uscite.TempoRitardo, 24) << "the panel kept what was sent";
    EXPECT_EQ(dialogs.shown().size(), 1u) << dialogs.lastText().toStdString();
    EXPECT_TRUE(panel.stop());
}

}  // namespace
}  // namespace talvo
