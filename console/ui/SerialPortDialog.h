#pragma once

#include "common/i18n/LanguageTable.h"
#include "common/link/SerialPortList.h"
#include "common/platform/Dialogs.h"
#include "console/core/ConsoleSettings.h"

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace talvo::console {

// Settings -> serial port: COM1..COM8, each with the device it means, and
// the serial ports of this computer by name. OK stores LocalPort; a port
// chosen from the computer's list is stored as the device of the marked COM
// (Communication/Device<n>), by its stable by-id path when it has one. A
// port on a device server is written as its address (rfc2217://host:port
// or tcp://host:port) and can be tried before it is stored.
class SerialPortDialog final : public QDialog {
    Q_OBJECT
public:
    SerialPortDialog(ConsoleSettings& settings, const i18n::LanguageTable& texts, Dialogs& dialogs,
                     std::vector<link::SerialPortEntry> machinePorts = {},
                     QWidget* parent = nullptr);

    [[nodiscard]] QButtonGroup* ports() const { return ports_; }
    [[nodiscard]] QTreeWidget* machinePorts() const { return machinePortList_; }
    [[nodiscard]] QLabel* accessHint() const { return accessHint_; }
    [[nodiscard]] QLineEdit* networkAddress() const { return networkAddress_; }
    [[nodiscard]] QPushButton* testButton() const { return btnTest_; }
    [[nodiscard]] QLabel* networkResult() const { return networkResult_; }
    [[nodiscard]] QPushButton* okButton() const { return btnOk_; }
    [[nodiscard]] QPushButton* cancelButton() const { return btnCancel_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillForm();
    void fillMachinePorts();
    void updateCaptions();
    void onMachinePortChosen();
    void onOkClicked();
    void onTestClicked();
    // The marked COM's device when it is a network address.
    void showNetworkAddress();
    void updateOk();
    [[nodiscard]] QString devicePathOf(int port) const;

    ConsoleSettings& settings_;
    const i18n::LanguageTable& texts_;
    Dialogs& dialogs_;
    std::vector<link::SerialPortEntry> machinePortEntries_;
    QGroupBox* rgPorts_;
    QButtonGroup* ports_;
    QGroupBox* machineGroup_;
    QTreeWidget* machinePortList_;
    QLabel* accessHint_;
    // The device chosen from the computer's list for the marked COM.
    QString chosenDevice_;
    QGroupBox* networkGroup_;
    QLineEdit* networkAddress_;
    QPushButton* btnTest_;
    QLabel* networkResult_;
    QPushButton* btnOk_;
    QPushButton* btnCancel_;
};

}  // namespace talvo::console
