#include "console/ui/PanelModelDialog.h"

#include "common/helpers/MessageBox.h"
#include "common/i18n/ConsoleText.h"
#include "console/core/SettingsStore.h"
#include "console/ui/logic/DialogChoices.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace talvo::console {

namespace {
constexpr int kModelEntries = 3;
}  // namespace

PanelModelDialog::PanelModelDialog(config::Tag_Cliente& cliente, ConsoleSettings& settings,
                                   const ModelNameTable& modelNames,
                                   const i18n::LanguageTable& texts, Dialogs& dialogs,
                                   QWidget* parent)
    : QDialog(parent),
      cliente_(cliente),
      settings_(settings),
      modelNames_(modelNames),
      texts_(texts),
      dialogs_(dialogs),
      lblModel_(new QLabel(this)),
      lblFirmware_(new QLabel(this)),
      cbModel_(new QComboBox(this)),
      cbFirmware_(new QComboBox(this)),
      actOk_(new QAction(this)),
      actCancel_(new QAction(this)) {
    setObjectName(QStringLiteral("TfrmCodInst"));
    cbModel_->setObjectName(QStringLiteral("cbModel"));
    cbFirmware_->setObjectName(QStringLiteral("cbFirmware"));
    actOk_->setObjectName(QStringLiteral("actOk"));
    actOk_->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    actCancel_->setObjectName(QStringLiteral("actCancel"));
    actCancel_->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));

    auto* tools = new QToolBar(this);
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tools->addAction(actOk_);
    tools->addAction(actCancel_);
    connect(actOk_, &QAction::triggered, this, &PanelModelDialog::onOkTriggered);
    connect(actCancel_, &QAction::triggered, this, &QDialog::reject);
    connect(cbModel_, &QComboBox::currentIndexChanged, this, &PanelModelDialog::onModelChanged);

    auto* form = new QFormLayout;
    form->addRow(lblModel_, cbModel_);
    form->addRow(lblFirmware_, cbFirmware_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addLayout(form);
    setMinimumWidth(320);
}

void PanelModelDialog::showEvent(QShowEvent* event) {
    fillForm();
    QDialog::showEvent(event);
}

void PanelModelDialog::fillForm() {
    setWindowTitle(texts_.lookupText(i18n::kPanelCaptionText));
    lblModel_->setText(texts_.lookupText(i18n::kPanelCaptionText));
    lblFirmware_->setText(texts_.lookupText(i18n::kFirmwareReleaseText));
    actOk_->setText(texts_.lookupText(i18n::kOkText));
    actCancel_->setText(texts_.lookupText(i18n::kCancelText));
    {
        const QSignalBlocker quiet(cbModel_);
        cbModel_->clear();
        for (int entry = 0; entry < kModelEntries; ++entry)
            cbModel_->addItem(ModelName(modelNames_, ModelOfEntry(entry)));
        cbModel_->setCurrentIndex(ModelEntryOf(cliente_.TipoCentrale));
    }
    fillFirmwares();
}

void PanelModelDialog::onModelChanged() { fillFirmwares(); }

void PanelModelDialog::fillFirmwares() {
    cbFirmware_->clear();
    cbFirmware_->addItems(FirmwareEntries());
    cbFirmware_->setCurrentIndex(FirmwareEntryOf(cliente_.Rel_firmware));
}

void PanelModelDialog::onOkTriggered() {
    const std::uint8_t model = ModelOfEntry(cbModel_->currentIndex());
    // No model chosen (a header of another product line): keep the type.
    if (model != 0) cliente_.TipoCentrale = model;
    cliente_.Rel_firmware = cbFirmware_->currentText().left(config::kFirmwareTextWidth);
    settings_.TipoCentrale = cliente_.TipoCentrale;
    settings_.Rel_firmware = cliente_.Rel_firmware;
    QString error;
    if (!SaveSettings(settings_, SettingsGroup::PanelType, &error))
        ShowMessageBox(dialogs_, error, MessageKind::Error);
    accept();
}

}  // namespace talvo::console
