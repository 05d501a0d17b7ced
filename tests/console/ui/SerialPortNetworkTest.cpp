// The serial-port dialog with a port on a device server: the address tried
// against a real ser2net in front of talvo-panelsim, then stored as the
// marked COM's device.

#include "common/platform/UserSettings.h"
#include "console/ui/SerialPortDialog.h"
#include "panelsim/SimulatorProcess.h"
#include "tests/console/ui/SessionFixture.h"
#include "tests/support/link/DeviceServer.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace talvo {
namespace {

class SerialPortNetwork : public ::testing::Test {
protected:
    void SetUp() override { test::LoadEnglishState(state, dialogs); }
    [[nodiscard]] static QString savedDevice(int port) {
        return UserSettings::open(QStringLiteral("Software\\Talvoi"))
            .readString(QStringLiteral("Communication"), QStringLiteral("Device%1").arg(port));
    }

    test::TestFolder folder;
    test::ScriptedDialogs dialogs;
    console::ConsoleState state;
};

TEST_F(SerialPortNetwork, TestSaysWhatTheDeviceServerAcceptedAndOkStoresTheAddress) {
    if (!test::Ser2Net::Installed()) GTEST_SKIP() << "ser2net is not installed";
    panelsim::SimulatorProcess simulator;
    QString error;
    ASSERT_TRUE(simulator.start({QStringLiteral("--model"), QStringLiteral("8")}, &error))
        << error.toStdString();
    test::Ser2Net server(simulator.devicePath());
    ASSERT_TRUE(server.start(&error)) << error.toStdString();

    console::SerialPortDialog dialog(state.settings, state.texts, dialogs);
    dialog.show();
    dialog.ports()->button(3)->click();
    struct Case {
        QString address;
        int text;
    };
    for (const Case& c : {Case{server.rfc2217Url(), 10742}, Case{server.rawUrl(), 10743}}) {
        dialog.networkAddress()->setText(c.address);
        dialog.testButton()->click();
        EXPECT_EQ(dialog.networkResult()->text(), state.texts.lookupText(c.text))
            << c.address.toStdString();
    }
    // Nothing listens there any more once ser2net has gone.
    server.stop();
    dialog.networkAddress()->setText(server.rfc2217Url());
    dialog.testButton()->click();
    EXPECT_TRUE(dialog.networkResult()->text().startsWith(QStringLiteral("Not connected: ")))
        << dialog.networkResult()->text().toStdString();
    EXPECT_TRUE(dialog.networkResult()->text().contains(server.rfc2217Url()));

    dialog.okButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(state.settings.LocalPort, 4);
    EXPECT_EQ(savedDevice(4), server.rfc2217Url());

    // Opened again, COM 4 shows its address in the field.
    console::SerialPortDialog again(state.settings, state.texts, dialogs);
    again.show();
    EXPECT_EQ(again.networkAddress()->text(), server.rfc2217Url());
    EXPECT_TRUE(again.ports()->button(3)->text().contains(server.rfc2217Url()));
}

TEST_F(SerialPortNetwork, AMalformedAddressIsRefusedAndNothingIsStored) {
    console::SerialPortDialog dialog(state.settings, state.texts, dialogs);
    dialog.show();
    dialog.ports()->button(2)->click();
    dialog.networkAddress()->setText(QStringLiteral("rfc2217://panels.example"));
    dialog.okButton()->click();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.networkResult()->text().startsWith(QStringLiteral("Not a device server")))
        << dialog.networkResult()->text().toStdString();
    EXPECT_TRUE(savedDevice(3).isEmpty());
}

}  // namespace
}  // namespace talvo
