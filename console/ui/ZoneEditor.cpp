#include "console/ui/ZoneEditor.h"

#include "console/ui/PageOperation.h"

#include "common/helpers/MessageBox.h"
#include "common/i18n/ConsoleText.h"
#include "console/ui/KeypadChoiceDialog.h"
#include "console/ui/NumberBox.h"
#include "console/ui/ThresholdWizard.h"
#include "console/ui/logic/ThresholdWizardLogic.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <exception>
#include <utility>

namespace talvo::console {

namespace {

// The name cells take no more than the panel holds.
class ZoneNameDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) line->setMaxLength(kZoneNameWidth);
        return editor;
    }
};

struct BoxInfo {
    const char* name;
    int text;
};

// In ZoneBox order.
constexpr std::array<BoxInfo, kZoneBoxCount> kBoxes{{
    {"cbVerificaAllarmi", i18n::kAlarmVerificationText},
    {"cbRilevazone", i18n::kDetectionZoneText},
    {"cbOCTacitabile", i18n::kSilenceableOutputText},
    {"cbOCPreallarme", i18n::kPreAlarmOutputText},
    {"cbNacs", i18n::kNacOutputsText},
    {"cbZoneStileb", i18n::kDoubleOutputGasText},
    {"cbCallPointMisti", i18n::kMixedCallPointsText},
    {"cbgasdetect", i18n::kGasDetectorZoneText},
    {"cbUscite", i18n::kOutputPassThroughText},
}};

// In ThresholdBox order.
constexpr std::array<const char*, kThresholdBoxCount> kThresholdNames{
    "txApertoRiposo", "txRiposoAllarme", "txCallPoint", "txAllarmeCorto"};

constexpr int kNumberColumn = 0;
constexpr int kBoardColumn = 1;
constexpr int kNameColumn = 2;

// Zone times are kept in units of 5 seconds.
constexpr int kZoneTimeResolution = 5;

QSpinBox* TimeSpin(QWidget* parent, const char* name) {
    QSpinBox* spin = NumberBox(parent, name, kZoneTimeSpinStep, kZoneTimeResolution);
    spin->setRange(0, kZoneTimeSpinMaximum);
    return spin;
}

}  // namespace

ZoneEditor::ZoneEditor(config::Tag_GlobalBuffer& image, const config::Tag_Cliente& cliente,
                       bool advancedMode, const i18n::LanguageTable& texts, Dialogs& dialogs,
                       PanelRun run, std::function<void()> openHelp, QWidget* parent)
    : QWidget(parent),
      logic_(image, cliente, advancedMode),
      texts_(texts),
      dialogs_(dialogs),
      run_(std::move(run)),
      chooseKeypad_([this](const config::Tag_GlobalBuffer& shown) {
          return KeypadChoiceDialog::choose(shown.Lcds, texts_, this);
      }),
      openHelp_(std::move(openHelp)) {
    setObjectName(QStringLiteral("TfrmZone"));
    createControls();
    applyTexts();
    showVisibleBoxes();
    fillGrid();
    showZone(0);
    selectFirstRow();
}

void ZoneEditor::showVisibleBoxes() {
    box(ZoneBox::CallPointMisti)->setVisible(logic_.mixedCallPointsShown());
    box(ZoneBox::ZoneStileb)->setVisible(logic_.doubleOutputShown());
    box(ZoneBox::Uscite)->setVisible(logic_.doubleOutputShown());
}

void ZoneEditor::selectFirstRow() {
    if (sgZone_->rowCount() == 0) return;
    const QSignalBlocker block(sgZone_);
    sgZone_->setCurrentCell(0, kNameColumn);
}

ZoneEditor::~ZoneEditor() {
    // The children go after this object's members: none may call back.
    for (QObject* child : findChildren<QObject*>()) disconnect(child, nullptr, this, nullptr);
}

void ZoneEditor::createControls() {
    PageToolActions actions;
    actions.linked = static_cast<bool>(run_);
    actions.read = [this] { onReadClicked(); };
    actions.send = [this] { onSendClicked(); };
    actions.help = openHelp_;
    const PageTools tools =
        AddPageTools(*this, QStringLiteral("tbZone"), texts_, std::move(actions));
    actRead_ = tools.read;
    actSend_ = tools.send;
    actHelp_ = tools.help;

    sgZone_ = new QTableWidget(0, 3, this);
    sgZone_->setObjectName(QStringLiteral("sgZone"));
    sgZone_->verticalHeader()->hide();
    sgZone_->setSelectionMode(QAbstractItemView::SingleSelection);
    sgZone_->horizontalHeader()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
    sgZone_->setColumnWidth(kNumberColumn, 50);
    sgZone_->setColumnWidth(kBoardColumn, 140);
    connect(sgZone_, &QTableWidget::currentCellChanged, this,
            [this](int row, int /*column*/, int previous, int /*previousColumn*/) {
                if (row != previous) onZoneRowSelected(row);
            });
    sgZone_->setItemDelegateForColumn(kNameColumn, new ZoneNameDelegate(sgZone_));
    connect(sgZone_, &QTableWidget::cellChanged, this, &ZoneEditor::onZoneCellEdited);

    gbOpzioni_ = new QGroupBox(this);
    gbOpzioni_->setObjectName(QStringLiteral("gbOpzioni"));
    auto* options = new QVBoxLayout(gbOpzioni_);
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        auto* check = new QCheckBox(gbOpzioni_);
        check->setObjectName(QString::fromLatin1(kBoxes.at(i).name));
        boxes_.at(i) = check;
        options->addWidget(check);
        connect(check, &QCheckBox::clicked, this,
                [this, b = static_cast<ZoneBox>(i)](bool on) { boxClicked(b, on); });
    }
    // The pass-through box belongs under the double-output box.
    options->removeWidget(box(ZoneBox::Uscite));
    options->insertWidget(static_cast<int>(ZoneBox::ZoneStileb) + 1, box(ZoneBox::Uscite));

    gbTempi_ = new QGroupBox(this);
    gbTempi_->setObjectName(QStringLiteral("gbTempi"));
    auto* times = new QFormLayout(gbTempi_);
    spTePre_ = TimeSpin(gbTempi_, "spTePre");
    spTeRi_ = TimeSpin(gbTempi_, "spTeRi");
    lblPre_ = new QLabel(gbTempi_);
    lblRi_ = new QLabel(gbTempi_);
    times->addRow(lblPre_, spTePre_);
    times->addRow(lblRi_, spTeRi_);
    for (QSpinBox* spin : {spTePre_, spTeRi_})
        connect(spin, &QSpinBox::valueChanged, this, [this] { storeZone(); });

    gbSoglie_ = new QGroupBox(this);
    gbSoglie_->setObjectName(QStringLiteral("gbSoglie"));
    auto* soglie = new QFormLayout(gbSoglie_);
    for (std::size_t i = 0; i < thresholds_.size(); ++i) {
        auto* edit = new QLineEdit(gbSoglie_);
        edit->setObjectName(QString::fromLatin1(kThresholdNames.at(i)));
        edit->setEnabled(false);  // locked until the user confirms the warning
        thresholds_.at(i) = edit;
        thresholdLabels_.at(i) = new QLabel(gbSoglie_);
        soglie->addRow(thresholdLabels_.at(i), edit);
        connect(edit, &QLineEdit::editingFinished, this, [this] { storeZone(); });
    }
    auto* buttons = new QHBoxLayout;
    wizardButton_ = new QPushButton(gbSoglie_);
    wizardButton_->setObjectName(QStringLiteral("wizardButton"));
    connect(wizardButton_, &QPushButton::clicked, this, &ZoneEditor::onWizardClicked);
    unlockButton_ = new QPushButton(gbSoglie_);
    unlockButton_->setObjectName(QStringLiteral("unlockButton"));
    connect(unlockButton_, &QPushButton::clicked, this, &ZoneEditor::onUnlockClicked);
    buttons->addWidget(wizardButton_);
    buttons->addWidget(unlockButton_);
    soglie->addRow(buttons);

    auto* right = new QVBoxLayout;
    right->addWidget(gbOpzioni_);
    right->addWidget(gbTempi_);
    right->addWidget(gbSoglie_);
    right->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(sgZone_, 3);
    body->addLayout(right, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools.bar);
    layout->addLayout(body);
}

void ZoneEditor::applyTexts() {
    sgZone_->setHorizontalHeaderLabels({text(i18n::kZoneColumnText), text(i18n::kBoardColumnText),
                                        text(i18n::kZoneNameColumnText)});
    if (QTableWidgetItem* heading = sgZone_->horizontalHeaderItem(kNameColumn))
        heading->setToolTip(text(i18n::kFieldLimitText).arg(kZoneNameWidth));
    gbOpzioni_->setTitle(text(i18n::kOptionsGroupText));
    for (std::size_t i = 0; i < boxes_.size(); ++i) boxes_.at(i)->setText(text(kBoxes.at(i).text));
    gbTempi_->setTitle(text(i18n::kTimesGroupText));
    lblPre_->setText(text(i18n::kPreAlarmText));
    lblRi_->setText(text(i18n::kInvestigationText));
    gbSoglie_->setTitle(text(i18n::kThresholdsGroupText));
    wizardButton_->setText(text(i18n::kWizardText));
    unlockButton_->setText(text(i18n::kUnlockText));
}

void ZoneEditor::fillGrid() {
    const QSignalBlocker block(sgZone_);
    const auto textOf = [this](int number) { return text(number); };
    sgZone_->setRowCount(logic_.zoneRows());
    for (int zone = 0; zone < logic_.zoneRows(); ++zone) {
        auto* number = new QTableWidgetItem(QString::number(zone + 1));
        auto* board = new QTableWidgetItem(logic_.boardText(zone, textOf));
        // Only the name can be typed into.
        number->setFlags(number->flags() & ~Qt::ItemIsEditable);
        board->setFlags(board->flags() & ~Qt::ItemIsEditable);
        sgZone_->setItem(zone, kNumberColumn, number);
        sgZone_->setItem(zone, kBoardColumn, board);
        sgZone_->setItem(zone, kNameColumn, new QTableWidgetItem(logic_.zoneName(zone)));
    }
}

void ZoneEditor::showZone(int zone) { showBoxes(logic_.show(zone)); }

void ZoneEditor::showBoxes(const ZoneBoxes& boxes) {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const QSignalBlocker block(boxes_.at(i));
        boxes_.at(i)->setChecked(boxes.checked.at(i));
        boxes_.at(i)->setEnabled(boxes.enabled.at(i));
    }
    const std::array<int, kThresholdBoxCount> labels = ZoneEditorLogic::thresholdLabels(boxes);
    for (std::size_t i = 0; i < thresholds_.size(); ++i) {
        const QSignalBlocker block(thresholds_.at(i));
        thresholds_.at(i)->setText(boxes.thresholds.at(i));
        thresholdLabels_.at(i)->setText(text(labels.at(i)));
    }
    const QSignalBlocker blockPre(spTePre_);
    const QSignalBlocker blockRi(spTeRi_);
    spTePre_->setMaximum(ZoneTimeSpinMaximum(boxes.preAlarmSeconds));
    spTeRi_->setMaximum(ZoneTimeSpinMaximum(boxes.investigationSeconds));
    spTePre_->setValue(boxes.preAlarmSeconds);
    spTeRi_->setValue(boxes.investigationSeconds);
    showWizardButton(boxes);
}

void ZoneEditor::showWizardButton(const ZoneBoxes& boxes) {
    // Gas lines have no call-point states to measure.
    const bool gas = boxes.isChecked(ZoneBox::ZoneStileb) || boxes.isChecked(ZoneBox::GasDetect);
    wizardButton_->setEnabled(static_cast<bool>(run_) && !gas);
}

ZoneBoxes ZoneEditor::readBoxes() const {
    ZoneBoxes boxes;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        boxes.checked.at(i) = boxes_.at(i)->isChecked();
        boxes.enabled.at(i) = boxes_.at(i)->isEnabled();
    }
    for (std::size_t i = 0; i < thresholds_.size(); ++i)
        boxes.thresholds.at(i) = thresholds_.at(i)->text();
    boxes.preAlarmSeconds = spTePre_->value();
    boxes.investigationSeconds = spTeRi_->value();
    return boxes;
}

bool ZoneEditor::storeZone() {
    // The message box takes the focus, which finishes the edit once more.
    if (storing_) return false;
    storing_ = true;
    const std::optional<ThresholdFault> fault = logic_.store(readBoxes());
    if (fault) {
        ShowMessageBox(dialogs_, text(i18n::kBadThresholdText).arg(fault->text),
                       MessageKind::Error);
        thresholds_.at(static_cast<std::size_t>(fault->box))->setFocus();
    }
    storing_ = false;
    return !fault;
}

void ZoneEditor::onReadClicked() {
    runTransfer(transfer::TransferMode::Read, ReadKeypadNamesStep(chooseKeypad_));
    // The identity check may have changed the model or the firmware.
    showVisibleBoxes();
    fillGrid();
    showZone(0);
    selectFirstRow();
}

void ZoneEditor::onSendClicked() {
    // A threshold the panel would not get as shown stops the send.
    if (!storeZone()) return;
    selectFirstRow();
    showZone(0);
    runTransfer(transfer::TransferMode::Send, SendKeypadNamesStep([this] {
                    return ShowMessageBox(dialogs_, text(i18n::kAskSendKeypadNamesText),
                                          MessageKind::Confirmation,
                                          MessageButtons::YesNo) == DialogAnswer::Yes;
                }));
}

void ZoneEditor::runTransfer(transfer::TransferMode mode, const transfer::PanelStep& then) {
    if (!run_) return;
    RunPageTransfer(*this, dialogs_, texts_, mode == transfer::TransferMode::Send, [&] {
        return run_(mode, transfer::SectionSet{transfer::Section::Zones}, then);
    });
}

void ZoneEditor::boxClicked(ZoneBox which, bool on) {
    showBoxes(logic_.toggle(readBoxes(), which, on));
}

void ZoneEditor::onZoneRowSelected(int row) {
    if (row < 0) return;
    const QTableWidgetItem* number = sgZone_->item(row, kNumberColumn);
    if (number == nullptr) return;
    showZone(number->text().toInt() - 1);
}

void ZoneEditor::onZoneCellEdited(int row, int column) {
    if (column != kNameColumn) return;
    QTableWidgetItem* name = sgZone_->item(row, column);
    if (name == nullptr || logic_.storeName(row, name->text())) return;
    // A pasted name too long for the keypads: the cell shows what is kept.
    const QSignalBlocker block(sgZone_);
    name->setText(logic_.zoneName(row));
}

void ZoneEditor::onUnlockClicked() {
    QString warning;
    for (int number = i18n::kUnlockWarningFirstText; number <= i18n::kUnlockWarningLastText;
         ++number)
        warning += text(number) + QLatin1Char('\n');
    if (ShowMessageBox(dialogs_, warning, MessageKind::Warning, MessageButtons::YesNo) !=
        DialogAnswer::Yes)
        return;
    for (QLineEdit* edit : thresholds_) edit->setEnabled(true);
}

void ZoneEditor::onWizardClicked() {
    if (!run_) return;
    // The wizard measures the line the options describe now.
    if (!storeZone()) return;
    const int zone = logic_.current();
    const ZoneBoxes boxes = logic_.show(zone);
    if (boxes.isChecked(ZoneBox::ZoneStileb) || boxes.isChecked(ZoneBox::GasDetect)) return;
    const bool mixedCallPoints = logic_.mixedCallPoints(zone);
    ThresholdWizard wizard(
        logic_.zoneName(zone), mixedCallPoints, texts_, dialogs_,
        [this, zone] { return ReadZoneReading(run_, zone); }, this);
    if (wizard.exec() != QDialog::Accepted || !wizard.chosen()) return;
    for (std::size_t i = 0; i < thresholds_.size(); ++i)
        thresholds_.at(i)->setText(wizard.chosen()->at(i));
    if (storeZone()) showZone(zone);
}

}  // namespace talvo::console
