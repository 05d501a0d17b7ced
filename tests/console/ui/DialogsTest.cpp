// The small windows on the offscreen platform: serial port, panel type,
// splash page, progress window and customer form.

#include "common/i18n/ConsoleText.h"
#include "common/platform/ProgressModel.h"
#include "common/platform/UserSettings.h"
#include "common/widgets/ProgressWindow.h"
#include "console/ui/CustomerForm.h"
#include "console/ui/PanelModelDialog.h"
#include "console/ui/SerialPortDialog.h"
#include "console/ui/SplashPage.h"
#include "console/ui/logic/ConsoleSession.h"
#include "tests/console/ui/MemoryCustomerStore.h"
#include "tests/console/ui/SessionFixture.h"
#include "tests/support/FakeSerialMachine.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

#include <optional>

namespace talvo {
namespace {

class DialogsTest : public ::testing::Test {
protected:
    void SetUp() override { test::LoadEnglishState(state, dialogs); }
    [[nodiscard]] QString savedValue(const char* section, const char* key) const {
        return UserSettings::open(QStringLiteral("Software\\Talvoi"))
            .readString(QString::fromLatin1(section), QString::fromLatin1(key));
    }

    test::TestFolder folder;
    test::ScriptedDialogs dialogs;
    console::ConsoleState state;
};

TEST_F(DialogsTest, SerialPortCancelLeavesPortAndSettingsAlone) {
    state.settings.LocalPort = 3;
    console::SerialPortDialog dialog(state.settings, state.texts, dialogs);
    dialog.show();
    EXPECT_EQ(dialog.ports()->checkedId(), 2);
    EXPECT_EQ(dialog.windowTitle(), state.texts.lookupText(10312));
    dialog.ports()->button(6)->setChecked(true);
    dialog.cancelButton()->click();
    EXPECT_EQ(state.settings.LocalPort, 3);
    EXPECT_FALSE(QFile::exists(UserSettings::fileOf(QStringLiteral("Software\\Talvoi"))));
}

TEST_F(DialogsTest, SerialPortOkStoresAndSavesTheChosenPort) {
    console::SerialPortDialog dialog(state.settings, state.texts, dialogs);
    dialog.show();
    dialog.ports()->button(4)->setChecked(true);
    dialog.okButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(state.settings.LocalPort, 5);
    EXPECT_EQ(savedValue("Communication", "LocalPort"), QStringLiteral("5"));
}

TEST_F(DialogsTest, SerialPortStoresTheChosenAdapterByItsStablePathForTheMarkedCom) {
    const test::TestFolder machineFolder;
    const test::FakeSerialMachine machine = test::MakeFakeSerialMachine(machineFolder.path());
    const auto ports = link::ListSerialPorts({machine.sysRoot, machine.devRoot});
    console::SerialPortDialog dialog(state.settings, state.texts, dialogs, ports);
    dialog.show();
    ASSERT_EQ(dialog.machinePorts()->topLevelItemCount(), 4);
    EXPECT_TRUE(dialog.ports()->button(0)->text().contains(QStringLiteral("/dev/ttyS0")));

    dialog.ports()->button(1)->click();
    const QList<QTreeWidgetItem*> ftdi =
        dialog.machinePorts()->findItems(QStringLiteral("ttyUSB0"), Qt::MatchExactly, 0);
    ASSERT_EQ(ftdi.size(), 1);
    ftdi[0]->setSelected(true);
    EXPECT_TRUE(dialog.ports()->button(1)->text().contains(QStringLiteral("FTDI FT232R USB UART")));
    dialog.okButton()->click();
    EXPECT_EQ(savedValue("Communication", "LocalPort"), QStringLiteral("2"));
    EXPECT_EQ(savedValue("Communication", "Device2"), machine.ftdiById);

    // Opened again, COM 2 says which adapter it means.
    console::SerialPortDialog again(state.settings, state.texts, dialogs, ports);
    again.show();
    EXPECT_TRUE(again.ports()->button(1)->text().contains(machine.ftdiById));
    EXPECT_TRUE(again.ports()->button(1)->text().contains(QStringLiteral("FTDI FT232R USB UART")));
}

TEST_F(DialogsTest, SerialPortForgetsAChosenAdapterWhenAnotherComIsMarked) {
    const test::TestFolder machineFolder;
    const test::FakeSerialMachine machine = test::MakeFakeSerialMachine(machineFolder.path());
    console::SerialPortDialog dialog(state.settings, state.texts, dialogs,
                                     link::ListSerialPorts({machine.sysRoot, machine.devRoot}));
    dialog.show();
    dialog.ports()->button(1)->click();
    dialog.machinePorts()
        ->findItems(QStringLiteral("ttyUSB1"), Qt::MatchExactly, 0)[0]
        ->setSelected(true);
    dialog.ports()->button(2)->click();
    dialog.okButton()->click();
    EXPECT_EQ(savedValue("Communication", "LocalPort"), QStringLiteral("3"));
    EXPECT_TRUE(savedValue("Communication", "Device2").isEmpty());
    EXPECT_TRUE(savedValue("Communication", "Device3").isEmpty());
}

TEST_F(DialogsTest, APortOutsideTheListShowsNoChoiceAndOkCannotStoreOne) {
    state.settings.LocalPort = 9;
    console::SerialPortDialog dialog(state.settings, state.texts, dialogs);
    dialog.show();
    EXPECT_EQ(dialog.ports()->checkedId(), -1);
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    dialog.okButton()->click();
    EXPECT_EQ(state.settings.LocalPort, 9);
}

TEST_F(DialogsTest, PanelTypePreselectsByTheFirstThreeCharactersAndStoresTheChoice) {
    struct Case {
        const char* relFirmware;
        int shownEntry;
        int modelEntry;
        const char* stored;
        std::uint8_t storedType;
    };
    for (const Case& c : {Case{"1.25", 2, 1, "1.2", 51}, Case{"2.0", 0, 2, "1.0", 52}}) {
        config::Tag_Cliente cliente;
        cliente.TipoCentrale = 51;
        cliente.Rel_firmware = QString::fromLatin1(c.relFirmware);
        console::PanelModelDialog dialog(cliente, state.settings, state.modelNames, state.texts,
                                         dialogs);
        dialog.show();
        EXPECT_EQ(dialog.models()->count(), 3);
        EXPECT_EQ(dialog.models()->currentText(), QStringLiteral("Talvo - 4"));
        EXPECT_EQ(dialog.firmwares()->currentIndex(), c.shownEntry) << c.relFirmware;
        dialog.models()->setCurrentIndex(c.modelEntry);
        EXPECT_EQ(dialog.firmwares()->currentIndex(), c.shownEntry) << "refilled, chosen again";
        dialog.okAction()->trigger();
        EXPECT_EQ(cliente.Rel_firmware, QString::fromLatin1(c.stored));
        EXPECT_EQ(cliente.TipoCentrale, c.storedType);
        EXPECT_EQ(savedValue("Miscellaneous", "Firmware"), QString::fromLatin1(c.stored));
        EXPECT_EQ(savedValue("Miscellaneous", "TipoCentrale"), QString::number(c.storedType));
    }
}

TEST_F(DialogsTest, TheSplashLinkOpensTheMakersAddress) {
    QUrl opened;
    console::SplashPage page(state.texts, nullptr, [&opened](const QUrl& url) {
        opened = url;
        return true;
    });
    page.resize(800, 600);
    page.show();
    EXPECT_EQ(page.linkLabel()->text(), state.texts.lookupText(10988));
    EXPECT_EQ(page.linkLabel()->cursor().shape(), Qt::PointingHandCursor);
    const QRect panel = page.panel()->geometry();
    EXPECT_EQ(panel.left(), (800 - panel.width()) / 2);
    EXPECT_EQ(panel.top(), (600 - panel.height()) / 2);
    page.onLinkClicked();
    EXPECT_EQ(opened, QUrl(QString::fromLatin1(console::kMakerWebAddress)));
}

TEST_F(DialogsTest, TheProgressWindowFollowsItsMessages) {
    VirtualClock clock;
    link::TransferFlags flags;
    ProgressWindow window([&] { return state.texts.lookupText(i18n::kStopText); });
    ProgressModel model(window, flags.AbortRequested, clock);
    window.attach(model);
    QObject::connect(&window, &ProgressWindow::stopClicked, [&model] { model.pressStop(); });

    model.post(ProgressAction::Advance, 4);
    EXPECT_FALSE(window.isVisible()) << "advancing never shows the window";
    flags.AbortRequested = true;
    model.setSectionTitle(QStringLiteral("Panel - Extinguishing modules"));
    model.post(ProgressAction::ShowCaption);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(flags.AbortRequested) << "showing clears the abort request";
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Panel - Extinguishing modules"));
    model.post(ProgressAction::ShowLabel);
    model.post(ProgressAction::SetMaximum, 8);
    model.post(ProgressAction::Advance, 3);
    EXPECT_EQ(window.label()->text(), QStringLiteral("Panel - Extinguishing modules"));
    EXPECT_EQ(window.bar()->maximum(), 8);
    EXPECT_EQ(window.bar()->value(), 3);
    EXPECT_EQ(window.stopButton()->text(), state.texts.lookupText(10985));

    window.stopButton()->click();
    EXPECT_TRUE(flags.AbortRequested);
    model.setStopEnabled(false);
    EXPECT_FALSE(window.stopButton()->isEnabled());

    model.post(ProgressAction::Hide);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.bar()->value(), 8);
    EXPECT_EQ(clock.totalSlept(), std::chrono::milliseconds(500));
}

class CustomerFormTest : public DialogsTest {
protected:
    test::MemoryCustomerStore store;
    VirtualClock clock;
    console::ConsoleSession session{state, store, dialogs, clock};
};

TEST_F(CustomerFormTest, AnEmptyNameStaysOpenStoresNothingAndSaysWhy) {
    console::CustomerForm form(session);
    form.setDialogs(dialogs);
    form.show();
    EXPECT_EQ(form.windowTitle(), state.texts.lookupText(10300));
    form.okButton->click();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(store.saves, 0);
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_EQ(dialogs.lastText(), state.texts.lookupText(i18n::kEmptyCustomerNameText));
}

// OK hands the boxes to the session: a refused store keeps the form open
// and the work unsaved; a store that happened closes it with the customer
// listed and the image no longer unsaved.
TEST_F(CustomerFormTest, OkPadsTheCodeAndStoresTheCustomerThroughTheSession) {
    session.cliente().TipoCentrale = 52;
    session.cliente().Rel_firmware = QStringLiteral("1.3");
    session.working().Uscite.TempoRitardo = 12;
    ASSERT_TRUE(session.unsavedChanges());
    console::CustomerForm form(session);
    form.show();
    EXPECT_EQ(form.txtTipoCentrale->text(), QStringLiteral("Talvo - 8/24"));
    EXPECT_TRUE(form.txtFirmware->isReadOnly());
    form.txtNome->setText(QStringLiteral("Hotel Bellavista"));
    form.txtCodiceCliente->setText(QStringLiteral("7"));
    store.refuseSaves = true;
    form.okButton->click();
    EXPECT_TRUE(form.isVisible());
    EXPECT_NE(form.result(), QDialog::Accepted);
    EXPECT_TRUE(session.unsavedChanges());
    EXPECT_TRUE(session.customers().empty());

    store.refuseSaves = false;
    form.okButton->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.txtCodiceCliente->text(), QStringLiteral("0007"));
    ASSERT_EQ(store.stored.size(), 1u);
    EXPECT_EQ(store.stored.begin()->second.cliente.CodiceCliente, QStringLiteral("0007"));
    EXPECT_EQ(store.stored.begin()->second.image.Uscite.TempoRitardo, 12);
    EXPECT_FALSE(session.unsavedChanges());
    ASSERT_EQ(session.customers().size(), 1u);
    EXPECT_EQ(session.customers()[0].nome, QStringLiteral("Hotel Bellavista"));
}

TEST_F(CustomerFormTest, TheBoxesRefuseWhatTheyDoNotTakeAndTheFreeCodeIsFilledIn) {
    console::CustomerForm form(session);
    form.show();
    form.txtNumTelCliente->setText(QString());
    form.txtNumTelCliente->insert(QStringLiteral("0382,1"));
    form.txtNumTelCliente->insert(QStringLiteral("x"));
    EXPECT_EQ(form.txtNumTelCliente->text(), QStringLiteral("0382,1"));
    // The code is sought under the hourglass.
    std::optional<Qt::CursorShape> cursorWhileSought;
    store.onNextCode = [&] {
        if (QApplication::overrideCursor() != nullptr)
            cursorWhileSought = QApplication::overrideCursor()->shape();
    };
    store.nextCode = QStringLiteral("0042");
    form.btnfindcode->click();
    EXPECT_EQ(form.txtCodiceCliente->text(), QStringLiteral("0042"));
    EXPECT_EQ(cursorWhileSought, Qt::WaitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Every code taken: the box keeps four characters and its code, and says so.
    form.setDialogs(dialogs);
    store.nextCode = QStringLiteral("10000");
    form.btnfindcode->click();
    EXPECT_EQ(form.txtCodiceCliente->text(), QStringLiteral("0042"));
    EXPECT_EQ(form.txtCodiceCliente->maxLength(), 4);
    EXPECT_EQ(dialogs.lastText(), state.texts.lookupText(i18n::kNoFreeCodeText));
}

}  // namespace
}  // namespace talvo
