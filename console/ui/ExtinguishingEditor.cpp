#include "console/ui/ExtinguishingEditor.h"

#include "console/ui/PageOperation.h"

#include "common/helpers/MessageBox.h"
#include "common/i18n/ConsoleText.h"
#include "console/ui/logic/PanelSettingsLogic.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <exception>
#include <utility>

namespace talvo::console {

namespace {

struct InputInfo {
    const char* name;
    int text;
    int group;  // 0 manual extinguishing, 1 inhibit, 2 pressure switch, -1 times
};

// In InputBox order.
constexpr std::array<InputInfo, kInputBoxCount> kInputs{{
    {"_nc_esti", i18n::kClosedAtRestText, 0},
    {"_stileb_esti", i18n::kStyleBText, 0},
    {"_nc_init", i18n::kClosedAtRestText, 1},
    {"_stileb_init", i18n::kStyleBText, 1},
    {"_ingr_nc", i18n::kClosedAtRestText, 2},
    {"_ingr_stileb", i18n::kStyleBText, 2},
    {"_ingr_conferma", i18n::kPressureConfirmText, 2},
    {"CheckBox2", i18n::kManualPreExtinguishingText, -1},
}};

constexpr std::array<const char*, 3> kInputGroupNames{"gbEstiMan", "gbInibEstin", "gbIngrPress"};
constexpr std::array<int, 3> kInputGroupTexts{
    i18n::kManualExtinguishingGroupText, i18n::kInhibitGroupText, i18n::kPressureSwitchGroupText};
constexpr std::array<int, 3> kModeTexts{i18n::kModeOrText, i18n::kModeAndText, i18n::kModeAllText};

QSpinBox* Spin(QWidget* parent, const char* name) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    return spin;
}

void SetSpin(QSpinBox* spin, SpinRange range, int value) {
    const QSignalBlocker block(spin);
    spin->setRange(0, SpinMaximum(range.maximum, value));
    spin->setSingleStep(range.step);
    spin->setValue(value);
}

}  // namespace

ExtinguishingEditor::ExtinguishingEditor(config::Tag_GlobalBuffer& image,
                                         const config::Tag_Cliente& cliente, bool advancedMode,
                                         const i18n::LanguageTable& texts, Dialogs& dialogs,
                                         SectionTransfer transfer, std::function<void()> openHelp,
                                         QWidget* parent)
    : QWidget(parent),
      logic_(image, cliente, advancedMode),
      texts_(texts),
      dialogs_(dialogs),
      transfer_(std::move(transfer)),
      openHelp_(std::move(openHelp)) {
    setObjectName(QStringLiteral("TfrmEstinzione"));
    createControls();
    applyTexts();
    applyVisibility();
    fillGrid();
    showModule(0);
}

ExtinguishingEditor::~ExtinguishingEditor() {
    // The children go after this object's members: none may call back.
    for (QObject* child : findChildren<QObject*>()) disconnect(child, nullptr, this, nullptr);
}

void ExtinguishingEditor::createControls() {
    PageToolActions actions;
    actions.linked = static_cast<bool>(transfer_);
    actions.read = [this] {
        runTransfer(transfer::TransferMode::Read);
        // The identity check may have changed the model or the firmware.
        applyVisibility();
        fillGrid();
        showModule(0);
    };
    actions.send = [this] {
        storeModule();
        showModule(0);
        runTransfer(transfer::TransferMode::Send);
    };
    actions.help = openHelp_;
    const PageTools tools =
        AddPageTools(*this, QStringLiteral("tbEstinzione"), texts_, std::move(actions));
    actRead_ = tools.read;
    actSend_ = tools.send;
    actHelp_ = tools.help;

    sg_ = new QTableWidget(config::kModuleEntries, 2, this);
    sg_->setObjectName(QStringLiteral("sg"));
    sg_->setSelectionMode(QAbstractItemView::SingleSelection);
    sg_->horizontalHeader()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
    sg_->setColumnWidth(kPresenceColumn, 40);
    sg_->setHorizontalHeaderItem(
        kPresenceColumn, new QTableWidgetItem(style()->standardIcon(QStyle::SP_DriveHDIcon), {}));
    sg_->setHorizontalHeaderItem(kNameColumn, new QTableWidgetItem);
    sg_->setMaximumHeight(110);
    connect(sg_, &QTableWidget::cellClicked, this, &ExtinguishingEditor::onCellClicked);
    connect(sg_, &QTableWidget::cellChanged, this, &ExtinguishingEditor::onNameEdited);

    auto* area = new QWidget(this);
    createModuleControls(area);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools.bar);
    layout->addWidget(sg_);
    layout->addWidget(area);
    layout->addStretch();
}

void ExtinguishingEditor::createModuleControls(QWidget* area) {
    const auto store = [this] { storeModule(); };

    gbTempi_ = new QGroupBox(area);
    gbTempi_->setObjectName(QStringLiteral("gbTempi"));
    auto* times = new QFormLayout(gbTempi_);
    noValveLimit_ = new QCheckBox(gbTempi_);
    noValveLimit_->setObjectName(QStringLiteral("CheckBox1"));
    valveTime_ = Spin(gbTempi_, "SpinEdit1");
    preExtinguishing_ = Spin(gbTempi_, "SpinEdit2");
    manualPreExtinguishing_ = Spin(gbTempi_, "SpinEdit3");
    resetInhibit_ = Spin(gbTempi_, "SpinEdit4");
    lblValve_ = new QLabel(gbTempi_);
    lblPre_ = new QLabel(gbTempi_);
    lblManual_ = new QLabel(gbTempi_);
    lblInhibit_ = new QLabel(gbTempi_);
    auto* valveRow = new QHBoxLayout;
    valveRow->addWidget(valveTime_);
    valveRow->addWidget(noValveLimit_);
    times->addRow(lblValve_, valveRow);
    times->addRow(lblPre_, preExtinguishing_);
    connect(noValveLimit_, &QCheckBox::toggled, this, [this](bool on) {
        valveTime_->setEnabled(!on);
        if (on) {
            const QSignalBlocker block(valveTime_);
            valveTime_->setValue(0);
        }
        storeModule();
    });
    for (QSpinBox* spin : {valveTime_, preExtinguishing_, manualPreExtinguishing_, resetInhibit_})
        connect(spin, &QSpinBox::valueChanged, this, store);
    for (QSpinBox* spin : {valveTime_, preExtinguishing_})
        connect(spin, &QSpinBox::editingFinished, this, [this, spin] { roundOnLeave(spin); });

    for (std::size_t g = 0; g < inputGroups_.size(); ++g) {
        inputGroups_.at(g) = new QGroupBox(area);
        inputGroups_.at(g)->setObjectName(QString::fromLatin1(kInputGroupNames.at(g)));
        new QVBoxLayout(inputGroups_.at(g));
    }
    for (std::size_t i = 0; i < inputBoxes_.size(); ++i) {
        const InputInfo& info = kInputs.at(i);
        QWidget* owner = info.group < 0 ? static_cast<QWidget*>(gbTempi_)
                                        : inputGroups_.at(static_cast<std::size_t>(info.group));
        auto* check = new QCheckBox(owner);
        check->setObjectName(QString::fromLatin1(info.name));
        inputBoxes_.at(i) = check;
        if (info.group >= 0) owner->layout()->addWidget(check);
        connect(check, &QCheckBox::toggled, this, store);
    }
    auto* manualRow = new QHBoxLayout;
    manualRow->addWidget(inputBox(InputBox::ManualPreExtinguishing));
    manualRow->addWidget(manualPreExtinguishing_);
    times->addRow(lblManual_, manualRow);
    times->addRow(lblInhibit_, resetInhibit_);
    connect(inputBox(InputBox::ManualPreExtinguishing), &QCheckBox::toggled, this, [this](bool on) {
        manualPreExtinguishing_->setEnabled(on);
        if (!on) manualPreExtinguishing_->setValue(0);
    });

    gbZone_ = new QGroupBox(area);
    gbZone_->setObjectName(QStringLiteral("gbZone"));
    auto* zones = new QGridLayout(gbZone_);
    for (int zone = 0; zone < kModuleZoneBoxes; ++zone) {
        auto* check = new QCheckBox(QString::number(zone + 1), gbZone_);
        check->setObjectName(QStringLiteral("cbZona%1").arg(zone + 1));
        zoneBoxes_.at(static_cast<std::size_t>(zone)) = check;
        zones->addWidget(check, zone / 8, zone % 8);
        connect(check, &QCheckBox::toggled, this, store);
    }

    gbModoAttiva_ = new QGroupBox(area);
    gbModoAttiva_->setObjectName(QStringLiteral("gbModoAttiva"));
    auto* modes = new QVBoxLayout(gbModoAttiva_);
    modeGroup_ = new QButtonGroup(gbModoAttiva_);
    for (std::size_t i = 0; i < modeButtons_.size(); ++i) {
        modeButtons_.at(i) = new QRadioButton(gbModoAttiva_);
        modeGroup_->addButton(modeButtons_.at(i), static_cast<int>(i));
        modes->addWidget(modeButtons_.at(i));
    }
    connect(modeGroup_, &QButtonGroup::idToggled, this, [this](int /*id*/, bool on) {
        if (on) storeModule();
    });

    auto* inputs = new QVBoxLayout;
    for (QGroupBox* group : inputGroups_) inputs->addWidget(group);
    auto* left = new QVBoxLayout;
    left->addWidget(gbTempi_);
    left->addWidget(gbModoAttiva_);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addLayout(left, 0, 0);
    grid->addWidget(gbZone_, 0, 1);
    grid->addLayout(inputs, 0, 2);
}

void ExtinguishingEditor::applyTexts() {
    sg_->horizontalHeaderItem(kNameColumn)->setText(text(i18n::kZoneNameColumnText));
    gbTempi_->setTitle(text(i18n::kModuleTimesGroupText));
    lblValve_->setText(text(i18n::kValveTimeText));
    noValveLimit_->setText(text(i18n::kNoTimeLimitText));
    lblPre_->setText(text(i18n::kPreExtinguishingText));
    lblManual_->setText(text(i18n::kManualPreExtinguishingTimeText));
    lblInhibit_->setText(text(i18n::kResetInhibitText));
    gbZone_->setTitle(text(i18n::kZonesTitleText));
    gbModoAttiva_->setTitle(text(i18n::kActivationModeGroupText));
    for (std::size_t i = 0; i < modeButtons_.size(); ++i)
        modeButtons_.at(i)->setText(text(kModeTexts.at(i)));
    for (std::size_t g = 0; g < inputGroups_.size(); ++g)
        inputGroups_.at(g)->setTitle(text(kInputGroupTexts.at(g)));
    for (std::size_t i = 0; i < inputBoxes_.size(); ++i)
        inputBoxes_.at(i)->setText(text(kInputs.at(i).text));
}

void ExtinguishingEditor::applyVisibility() {
    for (int zone = 0; zone < kModuleZoneBoxes; ++zone)
        zoneBox(zone)->setVisible(zone < logic_.zoneBoxesShown());
    for (std::size_t i = 0; i < inputBoxes_.size(); ++i)
        inputBoxes_.at(i)->setVisible(logic_.inputShown(static_cast<InputBox>(i)));
    const bool newer = logic_.newerModule();
    for (QWidget* w : std::initializer_list<QWidget*>{lblManual_, manualPreExtinguishing_,
                                                      lblInhibit_, resetInhibit_})
        w->setVisible(newer);
}

void ExtinguishingEditor::fillGrid() {
    const QSignalBlocker block(sg_);
    for (int row = 0; row < config::kModuleEntries; ++row) {
        auto* presence = new QTableWidgetItem;
        presence->setFlags(presence->flags() & ~Qt::ItemIsEditable);
        sg_->setItem(row, kPresenceColumn, presence);
        sg_->setItem(row, kNameColumn, new QTableWidgetItem(logic_.name(row)));
        paintRow(row);
    }
}

void ExtinguishingEditor::paintRow(int row) {
    const QSignalBlocker block(sg_);
    const bool offered = row == 0 || logic_.secondModuleOffered();
    for (int column : {kPresenceColumn, kNameColumn}) {
        QTableWidgetItem* cell = sg_->item(row, column);
        if (cell == nullptr) continue;
        // The second module of a smaller model is grey and cannot be chosen.
        cell->setBackground(offered ? QBrush(Qt::white) : palette().button());
        Qt::ItemFlags flags = cell->flags();
        flags.setFlag(Qt::ItemIsSelectable, offered);
        cell->setFlags(flags);
    }
    QTableWidgetItem* presence = sg_->item(row, kPresenceColumn);
    const bool mark = logic_.present(row);
    presence->setIcon(mark ? style()->standardIcon(QStyle::SP_DialogApplyButton) : QIcon());
    presence->setData(kMarkRole, mark);
}

void ExtinguishingEditor::showModule(int module) {
    const ModuleBoxes boxes = logic_.show(module);
    loading_ = true;
    for (int zone = 0; zone < kModuleZoneBoxes; ++zone)
        zoneBox(zone)->setChecked(boxes.zones.at(static_cast<std::size_t>(zone)));
    modeButton(boxes.mode)->setChecked(true);
    for (std::size_t i = 0; i < inputBoxes_.size(); ++i)
        inputBoxes_.at(i)->setChecked(boxes.inputs.at(i));
    SetSpin(valveTime_, logic_.valveRange(), boxes.valveSeconds);
    SetSpin(preExtinguishing_, logic_.preExtinguishingRange(), boxes.preExtinguishingSeconds);
    SetSpin(manualPreExtinguishing_, kManualPreExtinguishingRange,
            boxes.manualPreExtinguishingSeconds);
    SetSpin(resetInhibit_, kResetInhibitRange, boxes.resetInhibitMinutes);
    noValveLimit_->setChecked(boxes.noValveLimit);
    valveTime_->setEnabled(!boxes.noValveLimit);
    manualPreExtinguishing_->setEnabled(boxes.input(InputBox::ManualPreExtinguishing));
    loading_ = false;
}

ModuleBoxes ExtinguishingEditor::readBoxes() const {
    ModuleBoxes boxes;
    for (int zone = 0; zone < kModuleZoneBoxes; ++zone)
        boxes.zones.at(static_cast<std::size_t>(zone)) = zoneBox(zone)->isChecked();
    boxes.mode = static_cast<config::ActivationMode>(std::max(0, modeGroup_->checkedId()));
    for (std::size_t i = 0; i < inputBoxes_.size(); ++i)
        boxes.inputs.at(i) = inputBoxes_.at(i)->isChecked();
    boxes.noValveLimit = noValveLimit_->isChecked();
    boxes.valveSeconds = valveTime_->value();
    boxes.preExtinguishingSeconds = preExtinguishing_->value();
    boxes.manualPreExtinguishingSeconds = manualPreExtinguishing_->value();
    boxes.resetInhibitMinutes = resetInhibit_->value();
    return boxes;
}

void ExtinguishingEditor::storeModule() {
    if (loading_) return;
    logic_.store(readBoxes());
}

void ExtinguishingEditor::roundOnLeave(QSpinBox* spin) {
    const int rounded = RoundToStep(spin->value(), spin->singleStep());
    if (rounded != spin->value()) spin->setValue(std::min(rounded, spin->maximum()));
}

void ExtinguishingEditor::onCellClicked(int row, int column) {
    if (loading_) return;
    storeModule();
    if (!logic_.select(row, column == kPresenceColumn)) return;
    paintRow(row);
    showModule(row);
}

void ExtinguishingEditor::onNameEdited(int row, int column) {
    if (column != kNameColumn) return;
    const QTableWidgetItem* name = sg_->item(row, column);
    if (name != nullptr) logic_.storeName(row, name->text());
}

void ExtinguishingEditor::runTransfer(transfer::TransferMode mode) {
    if (!transfer_) return;
    RunPageTransfer(*this, dialogs_, texts_, mode == transfer::TransferMode::Send, [&] {
        return transfer_(mode, transfer::SectionSet{transfer::Section::Modules});
    });
}

}  // namespace talvo::console
