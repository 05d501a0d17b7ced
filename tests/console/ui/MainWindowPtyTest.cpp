// The main window reading and sending a configuration in real time over a
// pseudo-terminal to the talvo-panelsim program, reached as COM1 the way the
// demo installation reaches it.

#include "SessionFixture.h"
#include "engine/Restructure.h"
#include "engine/ShippedStructure.h"
#include "link/ProgressModel.h"
#include "panelsim/SimulatorProcess.h"
#include "platform/UserSettings.h"
#include "ui/Main.h"
#include "ui/Progress.h"
#include "ui/logic/DatabaseCustomerStore.h"
#include "ui/logic/LinkConfigTransfer.h"

#include <QApplication>
#include <QTreeWidgetItem>

namespace talvo {
namespace {

TEST(MainWindowPtyTest, ReadsAndSendsTheWholeConfigurationThroughComOne) {
    test::TestFolder folder;
    test::ScriptedDialogs dialogs;
    ConsoleState state;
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
    DatabaseCustomerStore store(
        state.settings.DataPath, dialogs, [&state](int n) { return state.texts.lookupText(n); },
        state.modelNames, clock);
    ConsoleSession session(state, store, dialogs, clock);
    TransferFlags flags;
    TfrmProgress progressWindow(state.texts);
    ProgressModel progress(progressWindow, flags, clock);
    progressWindow.attach(progress);
    TComm port;
    LinkConfigTransfer transfer(session, port, flags, clock, dialogs, &progress);
    MainWindowServices services;
    services.dialogs = &dialogs;
    services.transfer = &transfer;
    services.progress = &progress;
    TfrmMain window(session, services);
    window.show();
    QApplication::processEvents();

    // The console starts on the 4-zone type; the panel says 8/24 and the
    // model question is answered Yes.
    dialogs.answerNext(DialogAnswer::Yes);
    window.run(Command::Read);
    ASSERT_EQ(dialogs.shown().size(), 1u) << dialogs.lastText().toStdString();
    EXPECT_EQ(dialogs.shown()[0].text, state.texts.lookupText(10213));
    EXPECT_EQ(session.cliente().TipoCentrale, '4');
    EXPECT_EQ(window.nodeItem(0)->text(0), QStringLiteral("Talvo - 8/24 1.3"));
    EXPECT_TRUE(session.unsavedChanges());

    session.working().Uscite.TempoRitardo = 24;
    window.run(Command::Send);
    session.working().Uscite.TempoRitardo = 0;
    window.run(Command::Read);
    EXPECT_EQ(session.working().Uscite.TempoRitardo, 24) << "the panel kept what was sent";
    EXPECT_EQ(dialogs.shown().size(), 1u) << dialogs.lastText().toStdString();
    EXPECT_TRUE(panel.stop());
}

}  // namespace
}  // namespace talvo
