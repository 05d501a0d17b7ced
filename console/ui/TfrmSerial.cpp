#include "console/ui/TfrmSerial.h"

#include "common/helpers/MessageBox.h"
#include "common/i18n/ConsoleText.h"
#include "console/core/SettingsStore.h"
#include "console/ui/logic/DialogChoices.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace talvo::console {

namespace {}  // namespace

TfrmSerial::TfrmSerial(ConsoleSettings& settings, const i18n::LanguageTable& texts,
                       Dialogs& dialogs, QWidget* parent)
    : QDialog(parent),
      settings_(settings),
      texts_(texts),
      dialogs_(dialogs),
      rgPorts_(new QGroupBox(this)),
      ports_(new QButtonGroup(this)),
      btnOk_(new QPushButton(this)),
      btnCancel_(new QPushButton(this)) {
    setObjectName(QStringLiteral("frmSerial"));
    rgPorts_->setObjectName(QStringLiteral("rgPorts"));
    auto* grid = new QGridLayout(rgPorts_);
    for (int entry = 0; entry < kSerialPortEntries; ++entry) {
        // "COM n" is the port's name on every system, not a language text.
        auto* radio = new QRadioButton(QStringLiteral("COM %1").arg(entry + 1), rgPorts_);
        ports_->addButton(radio, entry);
        grid->addWidget(radio, entry % 4, entry / 4);
    }
    btnOk_->setObjectName(QStringLiteral("btnOk"));
    btnOk_->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    btnOk_->setDefault(true);
    btnCancel_->setObjectName(QStringLiteral("btnCancel"));
    btnCancel_->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(btnOk_, QDialogButtonBox::AcceptRole);
    buttons->addButton(btnCancel_, QDialogButtonBox::RejectRole);
    connect(btnOk_, &QPushButton::clicked, this, &TfrmSerial::onOkClicked);
    connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(ports_, &QButtonGroup::idToggled, this, &TfrmSerial::updateOk);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rgPorts_);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmSerial::showEvent(QShowEvent* event) {
    fillForm();
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfrmSerial::fillForm() {
    setWindowTitle(texts_.lookupText(i18n::kSerialCaptionText));
    btnOk_->setText(texts_.lookupText(i18n::kOkText));
    btnCancel_->setText(texts_.lookupText(i18n::kCancelText));
    rgPorts_->setTitle(texts_.lookupText(i18n::kPanelText));
    const int entry = SerialEntryOfPort(settings_.LocalPort);
    if (QAbstractButton* button = ports_->button(entry)) {
        button->setChecked(true);
    } else {
        // A stored port outside COM1..COM8 shows no choice at all.
        ports_->setExclusive(false);
        for (QAbstractButton* b : ports_->buttons()) b->setChecked(false);
        ports_->setExclusive(true);
    }
    updateOk();
}

void TfrmSerial::updateOk() {
    btnOk_->setEnabled(PortOfSerialEntry(ports_->checkedId()).has_value());
}

void TfrmSerial::onOkClicked() {
    const std::optional<int> port = PortOfSerialEntry(ports_->checkedId());
    if (!port) return;
    settings_.LocalPort = *port;
    QString error;
    if (!SaveSettings(settings_, SettingsGroup::Port, &error))
        ShowMessageBox(dialogs_, error, MessageKind::Error);
    accept();
}

}  // namespace talvo::console
