#include "console/ui/SerialPortDialog.h"

#include "common/helpers/MessageBox.h"
#include "common/i18n/ConsoleText.h"
#include "common/link/NetworkPort.h"
#include "common/link/OpenCommDevice.h"
#include "common/link/PortMapping.h"
#include "common/transfer/SerialPortText.h"
#include "console/core/SettingsStore.h"
#include "console/ui/logic/DialogChoices.h"
#include "console/ui/logic/SerialPortText.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace talvo::console {

SerialPortDialog::SerialPortDialog(ConsoleSettings& settings, const i18n::LanguageTable& texts,
                                   Dialogs& dialogs,
                                   std::vector<link::SerialPortEntry> machinePorts, QWidget* parent)
    : QDialog(parent),
      settings_(settings),
      texts_(texts),
      dialogs_(dialogs),
      machinePortEntries_(std::move(machinePorts)),
      rgPorts_(new QGroupBox(this)),
      ports_(new QButtonGroup(this)),
      machineGroup_(new QGroupBox(this)),
      machinePortList_(new QTreeWidget(machineGroup_)),
      accessHint_(new QLabel(machineGroup_)),
      networkGroup_(new QGroupBox(this)),
      networkAddress_(new QLineEdit(networkGroup_)),
      btnTest_(new QPushButton(networkGroup_)),
      networkResult_(new QLabel(networkGroup_)),
      btnOk_(new QPushButton(this)),
      btnCancel_(new QPushButton(this)) {
    setObjectName(QStringLiteral("TfrmSerial"));
    rgPorts_->setObjectName(QStringLiteral("rgPorts"));
    auto* grid = new QGridLayout(rgPorts_);
    for (int entry = 0; entry < kSerialPortEntries; ++entry) {
        auto* radio = new QRadioButton(rgPorts_);
        ports_->addButton(radio, entry);
        grid->addWidget(radio, entry % 4, entry / 4);
    }
    machineGroup_->setObjectName(QStringLiteral("gbMachinePorts"));
    machinePortList_->setObjectName(QStringLiteral("lvMachinePorts"));
    machinePortList_->setRootIsDecorated(false);
    machinePortList_->setColumnCount(5);
    machinePortList_->setMinimumWidth(640);
    accessHint_->setObjectName(QStringLiteral("lbAccessHint"));
    accessHint_->setWordWrap(true);
    accessHint_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* machineLayout = new QVBoxLayout(machineGroup_);
    machineLayout->addWidget(machinePortList_);
    machineLayout->addWidget(accessHint_);
    connect(machinePortList_, &QTreeWidget::itemSelectionChanged, this,
            &SerialPortDialog::onMachinePortChosen);
    networkGroup_->setObjectName(QStringLiteral("gbNetworkPort"));
    networkAddress_->setObjectName(QStringLiteral("edNetworkAddress"));
    networkAddress_->setPlaceholderText(QStringLiteral("rfc2217://192.168.1.50:7001"));
    btnTest_->setObjectName(QStringLiteral("btnTest"));
    networkResult_->setObjectName(QStringLiteral("lbNetworkResult"));
    networkResult_->setWordWrap(true);
    networkResult_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* networkLayout = new QVBoxLayout(networkGroup_);
    auto* addressRow = new QHBoxLayout;
    addressRow->addWidget(networkAddress_, 1);
    addressRow->addWidget(btnTest_);
    networkLayout->addLayout(addressRow);
    networkLayout->addWidget(networkResult_);
    connect(btnTest_, &QPushButton::clicked, this, &SerialPortDialog::onTestClicked);
    connect(networkAddress_, &QLineEdit::textEdited, networkResult_, &QLabel::clear);
    btnOk_->setObjectName(QStringLiteral("btnOk"));
    btnOk_->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    btnOk_->setDefault(true);
    btnCancel_->setObjectName(QStringLiteral("btnCancel"));
    btnCancel_->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(btnOk_, QDialogButtonBox::AcceptRole);
    buttons->addButton(btnCancel_, QDialogButtonBox::RejectRole);
    connect(btnOk_, &QPushButton::clicked, this, &SerialPortDialog::onOkClicked);
    connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(ports_, &QButtonGroup::idToggled, this, &SerialPortDialog::updateOk);
    // A device chosen in the list belongs to the COM marked when it was
    // chosen; marking another COM forgets it.
    connect(ports_, &QButtonGroup::idClicked, this, [this] {
        chosenDevice_.clear();
        machinePortList_->clearSelection();
        updateCaptions();
        showNetworkAddress();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rgPorts_);
    layout->addWidget(machineGroup_);
    layout->addWidget(networkGroup_);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void SerialPortDialog::showEvent(QShowEvent* event) {
    fillForm();
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void SerialPortDialog::fillForm() {
    setWindowTitle(texts_.lookupText(i18n::kSerialCaptionText));
    btnOk_->setText(texts_.lookupText(i18n::kOkText));
    btnCancel_->setText(texts_.lookupText(i18n::kCancelText));
    rgPorts_->setTitle(texts_.lookupText(i18n::kPanelText));
    fillMachinePorts();
    const int entry = SerialEntryOfPort(settings_.LocalPort);
    if (QAbstractButton* button = ports_->button(entry)) {
        button->setChecked(true);
    } else {
        // A stored port outside COM1..COM8 shows no choice at all.
        ports_->setExclusive(false);
        for (QAbstractButton* b : ports_->buttons()) b->setChecked(false);
        ports_->setExclusive(true);
    }
    chosenDevice_.clear();
    networkGroup_->setTitle(texts_.lookupText(i18n::kNetworkPortText));
    btnTest_->setText(texts_.lookupText(i18n::kNetworkTestText));
    showNetworkAddress();
    updateCaptions();
    updateOk();
}

void SerialPortDialog::showNetworkAddress() {
    const std::optional<int> port = PortOfSerialEntry(ports_->checkedId());
    const QString device = port ? devicePathOf(*port) : QString();
    networkAddress_->setText(link::IsNetworkPortName(device) ? device : QString());
    networkResult_->clear();
}

void SerialPortDialog::onTestClicked() {
    // The check waits for the connection (seconds for a host that does not
    // answer): the window says so before it stops answering.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    networkResult_->setText(texts_.lookupText(i18n::kNetworkTestingText));
    networkResult_->repaint();
    SystemClock clock;
    const link::NetworkPortCheck check =
        link::CheckNetworkPort(networkAddress_->text().trimmed(), clock);
    QGuiApplication::restoreOverrideCursor();
    switch (check.result) {
        case link::NetworkPortCheck::Result::LineAccepted:
            networkResult_->setText(texts_.lookupText(i18n::kNetworkLineAcceptedText));
            break;
        case link::NetworkPortCheck::Result::Connected:
            networkResult_->setText(texts_.lookupText(i18n::kNetworkRawConnectedText));
            break;
        case link::NetworkPortCheck::Result::NotAnAddress:
            networkResult_->setText(
                texts_.lookupText(i18n::kNotANetworkAddressText).arg(check.reason));
            break;
        case link::NetworkPortCheck::Result::Failed:
            networkResult_->setText(
                texts_.lookupText(i18n::kNetworkNotConnectedText).arg(check.reason));
            break;
    }
}

QString SerialPortDialog::devicePathOf(int port) const {
    return link::DevicePathForPort(port, LayeredSettings(ConsoleSettingsKeys()));
}

void SerialPortDialog::fillMachinePorts() {
    machineGroup_->setTitle(texts_.lookupText(i18n::kMachinePortsText));
    machinePortList_->setHeaderLabels({texts_.lookupText(i18n::kPortColumnText),
                                       texts_.lookupText(i18n::kAdapterColumnText),
                                       texts_.lookupText(i18n::kUsbIdColumnText),
                                       texts_.lookupText(i18n::kSerialNumberColumnText),
                                       texts_.lookupText(i18n::kPathColumnText)});
    machinePortList_->clear();
    const auto text = [this](int number) { return texts_.lookupText(number); };
    for (const link::SerialPortEntry& port : machinePortEntries_) {
        auto* row = new QTreeWidgetItem(machinePortList_,
                                        {port.name, transfer::AdapterText(port, text), port.usbId,
                                         port.serialNumber, port.preferredPath()});
        if (const QString problem = transfer::AccessProblemText(port, text); !problem.isEmpty()) {
            row->setIcon(0, style()->standardIcon(QStyle::SP_MessageBoxWarning));
            for (int column = 0; column < row->columnCount(); ++column)
                row->setToolTip(column, problem);
        }
    }
    for (int column = 0; column < machinePortList_->columnCount(); ++column)
        machinePortList_->resizeColumnToContents(column);
    accessHint_->setText(machinePortEntries_.empty() ? texts_.lookupText(i18n::kNoPortsFoundText)
                                                     : QString());
}

void SerialPortDialog::updateCaptions() {
    for (int entry = 0; entry < kSerialPortEntries; ++entry) {
        const int port = entry + 1;
        const bool chosenHere = !chosenDevice_.isEmpty() && ports_->checkedId() == entry;
        ports_->button(entry)->setText(ComPortCaption(
            port, chosenHere ? chosenDevice_ : devicePathOf(port), machinePortEntries_, texts_));
    }
}

void SerialPortDialog::onMachinePortChosen() {
    const QList<QTreeWidgetItem*> selected = machinePortList_->selectedItems();
    if (selected.isEmpty()) return;
    const auto index = static_cast<std::size_t>(machinePortList_->indexOfTopLevelItem(selected[0]));
    if (index >= machinePortEntries_.size()) return;
    const link::SerialPortEntry& port = machinePortEntries_[index];
    accessHint_->setText(transfer::AccessProblemText(
        port, [this](int number) { return texts_.lookupText(number); }));
    // Only a marked COM can take the device.
    if (ports_->checkedId() < 0) return;
    chosenDevice_ = port.preferredPath();
    updateCaptions();
}

void SerialPortDialog::updateOk() {
    btnOk_->setEnabled(PortOfSerialEntry(ports_->checkedId()).has_value());
}

void SerialPortDialog::onOkClicked() {
    const std::optional<int> port = PortOfSerialEntry(ports_->checkedId());
    if (!port) return;
    // An address typed for the marked COM is its device, unless a device
    // of the list was chosen after it.
    const QString address = networkAddress_->text().trimmed();
    if (chosenDevice_.isEmpty() && !address.isEmpty() && address != devicePathOf(*port)) {
        QString malformed;
        if (!link::ParseNetworkPortName(address, &malformed)) {
            networkResult_->setText(
                texts_.lookupText(i18n::kNotANetworkAddressText).arg(malformed));
            return;
        }
        chosenDevice_ = address;
    }
    settings_.LocalPort = *port;
    QString error;
    if (!SaveSettings(settings_, SettingsGroup::Port, &error) ||
        (!chosenDevice_.isEmpty() && !SavePortDevice(*port, chosenDevice_, &error)))
        ShowMessageBox(dialogs_, error, MessageKind::Error);
    accept();
}

}  // namespace talvo::console
