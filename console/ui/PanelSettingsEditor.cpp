#include "console/ui/PanelSettingsEditor.h"

#include "console/ui/PageOperation.h"

#include "common/helpers/MessageBox.h"
#include "common/i18n/ConsoleText.h"
#include "console/ui/NumberBox.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimeEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include <exception>
#include <utility>

namespace talvo::console {

namespace {

QLineEdit* SwitchTimeEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setInputMask(QStringLiteral("99:99;_"));
    return edit;
}

// Digits only, at most four; backspace always works.
QLineEdit* CodeEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(kCodeDigits);
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(kCodeDigits)), edit));
    return edit;
}

QGroupBox* Group(QWidget* parent, const char* name) {
    auto* group = new QGroupBox(parent);
    group->setObjectName(QString::fromLatin1(name));
    return group;
}

void ShowSwitchTime(QCheckBox* box, QLineEdit* edit, const SwitchTimeBox& shown) {
    const QSignalBlocker blockBox(box);
    const QSignalBlocker blockEdit(edit);
    box->setChecked(shown.checked);
    edit->setText(shown.text);
    edit->setEnabled(shown.checked);
}

}  // namespace

PanelSettingsEditor::PanelSettingsEditor(config::Tag_GlobalBuffer& image,
                                         const config::Tag_Cliente& cliente,
                                         const i18n::LanguageTable& texts, Dialogs& dialogs,
                                         Clock& clock, SectionTransfer transfer,
                                         std::function<void()> openHelp, QWidget* parent)
    : QWidget(parent),
      logic_(image, cliente),
      texts_(texts),
      dialogs_(dialogs),
      clock_(clock),
      transfer_(std::move(transfer)),
      openHelp_(std::move(openHelp)) {
    setObjectName(QStringLiteral("TfrmCentrale"));
    createControls();
    applyTexts();
    showBoxes(logic_.show());
}

PanelSettingsEditor::~PanelSettingsEditor() {
    // The children go after this object's members: none may call back.
    for (QObject* child : findChildren<QObject*>()) disconnect(child, nullptr, this, nullptr);
}

void PanelSettingsEditor::createControls() {
    PageToolActions actions;
    actions.linked = static_cast<bool>(transfer_);
    actions.read = [this] { onReadClicked(); };
    actions.send = [this] { onSendClicked(); };
    actions.help = openHelp_;
    const PageTools tools =
        AddPageTools(*this, QStringLiteral("tbCentrale"), texts_, std::move(actions));
    actRead_ = tools.read;
    actSend_ = tools.send;
    actHelp_ = tools.help;

    const auto store = [this] { storePage(false); };

    gbGiornoNotte_ = Group(this, "gbGiornoNotte");
    auto* dayNight = new QGridLayout(gbGiornoNotte_);
    cbGiorno_ = new QCheckBox(gbGiornoNotte_);
    cbGiorno_->setObjectName(QStringLiteral("cbGiorno"));
    cbNotte_ = new QCheckBox(gbGiornoNotte_);
    cbNotte_->setObjectName(QStringLiteral("cbNotte"));
    dayTime_ = SwitchTimeEdit(gbGiornoNotte_, "MaskEdit1");
    nightTime_ = SwitchTimeEdit(gbGiornoNotte_, "MaskEdit2");
    lblGiorno_ = new QLabel(gbGiornoNotte_);
    lblNotte_ = new QLabel(gbGiornoNotte_);
    dayNight->addWidget(cbGiorno_, 0, 0);
    dayNight->addWidget(lblGiorno_, 0, 1);
    dayNight->addWidget(dayTime_, 0, 2);
    dayNight->addWidget(cbNotte_, 1, 0);
    dayNight->addWidget(lblNotte_, 1, 1);
    dayNight->addWidget(nightTime_, 1, 2);
    for (auto [box, edit] : {std::pair{cbGiorno_, dayTime_}, std::pair{cbNotte_, nightTime_}}) {
        connect(box, &QCheckBox::toggled, this, [this, edit](bool on) {
            edit->setEnabled(on);
            storePage(true);
        });
        connect(edit, &QLineEdit::editingFinished, this, [this] { storePage(true); });
    }

    gbRiarmo_ = Group(this, "gbRiarmo");
    auto* reset = new QFormLayout(gbRiarmo_);
    resetOff_ = NumberBox(gbRiarmo_, "SpinEdit3", 1);
    resetSettle_ = NumberBox(gbRiarmo_, "SpinEdit4", 1);
    lblSpegnimento_ = new QLabel(gbRiarmo_);
    lblStabilizzaz_ = new QLabel(gbRiarmo_);
    reset->addRow(lblSpegnimento_, resetOff_);
    reset->addRow(lblStabilizzaz_, resetSettle_);

    gbCodiceUtente_ = Group(this, "gbCodiceUtente");
    userCode_ = CodeEdit(gbCodiceUtente_, "Edit3");
    (new QVBoxLayout(gbCodiceUtente_))->addWidget(userCode_);

    gbDataOra_ = Group(this, "gbDataOra");
    auto* clockRow = new QHBoxLayout(gbDataOra_);
    datePicker_ = new QDateEdit(gbDataOra_);
    datePicker_->setObjectName(QStringLiteral("DateTimePicker1"));
    datePicker_->setCalendarPopup(true);
    // Only dates the panel's day count carries.
    datePicker_->setDateRange(FirstPanelDate(), LastPanelDate());
    timePicker_ = new QTimeEdit(gbDataOra_);
    timePicker_->setObjectName(QStringLiteral("DateTimePicker2"));
    timePicker_->setDisplayFormat(QStringLiteral("HH:mm"));
    computerClock_ = new QPushButton(gbDataOra_);
    computerClock_->setObjectName(QStringLiteral("computerClockButton"));
    connect(computerClock_, &QPushButton::clicked, this,
            &PanelSettingsEditor::onComputerClockClicked);
    clockRow->addWidget(datePicker_);
    clockRow->addWidget(timePicker_);
    clockRow->addWidget(computerClock_);
    const auto clockEdited = [this] {
        if (loading_) return;
        clockSet_ = true;
        storePage(false);
    };
    connect(datePicker_, &QDateEdit::dateChanged, this, clockEdited);
    connect(timePicker_, &QTimeEdit::timeChanged, this, clockEdited);

    gbFinestraAllarme_ = Group(this, "gbFinestraAllarme");
    alarmWindow_ = NumberBox(gbFinestraAllarme_, "SpinEdit1", kFiveSecondStep, kFiveSecondStep);
    (new QVBoxLayout(gbFinestraAllarme_))->addWidget(alarmWindow_);
    gbTacitazione_ = Group(this, "gbTacitazione");
    silenceTimeout_ = NumberBox(gbTacitazione_, "SpinEdit2", kFiveSecondStep, kFiveSecondStep);
    (new QVBoxLayout(gbTacitazione_))->addWidget(silenceTimeout_);
    warningDelayGroup_ = Group(this, "GroupBox1");
    warningDelay_ = NumberBox(warningDelayGroup_, "SpinEdit5", 1);
    (new QVBoxLayout(warningDelayGroup_))->addWidget(warningDelay_);
    endCodeGroup_ = Group(this, "GroupBox2");
    meCodEst_ = CodeEdit(endCodeGroup_, "MECodEst");
    (new QVBoxLayout(endCodeGroup_))->addWidget(meCodEst_);

    for (QSpinBox* spin : {alarmWindow_, silenceTimeout_, resetOff_, resetSettle_, warningDelay_})
        connect(spin, &QSpinBox::valueChanged, this, store);
    for (QLineEdit* code : {userCode_, meCodEst_})
        connect(code, &QLineEdit::textEdited, this, store);

    auto* grid = new QGridLayout;
    grid->addWidget(gbGiornoNotte_, 0, 0);
    grid->addWidget(gbRiarmo_, 0, 1);
    grid->addWidget(gbDataOra_, 1, 0);
    grid->addWidget(gbCodiceUtente_, 1, 1);
    grid->addWidget(gbFinestraAllarme_, 2, 0);
    grid->addWidget(gbTacitazione_, 2, 1);
    grid->addWidget(warningDelayGroup_, 3, 0);
    grid->addWidget(endCodeGroup_, 3, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools.bar);
    layout->addLayout(grid);
    layout->addStretch();
}

void PanelSettingsEditor::applyTexts() {
    gbGiornoNotte_->setTitle(text(i18n::kDayNightGroupText));
    cbGiorno_->setText(text(i18n::kAutomaticText) + QLatin1Char(' ') + text(i18n::kDayToNightText));
    cbNotte_->setText(text(i18n::kAutomaticText) + QLatin1Char(' ') + text(i18n::kNightToDayText));
    lblGiorno_->setText(text(i18n::kDayToNightText));
    lblNotte_->setText(text(i18n::kNightToDayText));
    gbRiarmo_->setTitle(text(i18n::kResetGroupText));
    lblSpegnimento_->setText(text(i18n::kResetOffText));
    lblStabilizzaz_->setText(text(i18n::kResetSettleText));
    gbCodiceUtente_->setTitle(text(i18n::kUserCodeGroupText));
    gbDataOra_->setTitle(text(i18n::kPanelClockGroupText));
    computerClock_->setText(text(i18n::kComputerClockText));
    gbFinestraAllarme_->setTitle(text(i18n::kAlarmWindowGroupText));
    gbTacitazione_->setTitle(text(i18n::kSilenceTimeoutGroupText));
    warningDelayGroup_->setTitle(text(i18n::kWarningDelayGroupText));
    endCodeGroup_->setTitle(text(i18n::kEndCodeGroupText));
}

void PanelSettingsEditor::showBoxes(const PanelSettingsBoxes& boxes) {
    loading_ = true;
    const auto setSpin = [](QSpinBox* spin, int usual, int value) {
        const QSignalBlocker block(spin);
        spin->setRange(0, SpinMaximum(usual, value));
        spin->setValue(value);
    };
    setSpin(resetOff_, kResetOffMaximum, boxes.resetOff);
    setSpin(resetSettle_, kResetSettleMaximum, boxes.resetSettle);
    setSpin(alarmWindow_, kFiveSecondMaximum, boxes.alarmWindowSeconds);
    setSpin(silenceTimeout_, kFiveSecondMaximum, boxes.silenceSeconds);
    setSpin(warningDelay_, logic_.warningDelayMaximum(), boxes.warningDelay);
    ShowSwitchTime(cbGiorno_, dayTime_, boxes.day);
    ShowSwitchTime(cbNotte_, nightTime_, boxes.night);
    for (auto [edit, code] :
         {std::pair{userCode_, boxes.userCode}, std::pair{meCodEst_, boxes.endCode}}) {
        const QSignalBlocker block(edit);
        edit->setText(code);
    }
    clockSet_ = boxes.panelClock.has_value();
    showClock(boxes.panelClock.value_or(clock_.currentDateTime()));
    loading_ = false;
}

void PanelSettingsEditor::showClock(const QDateTime& clock) {
    const bool wasLoading = std::exchange(loading_, true);
    datePicker_->setDate(clock.date());
    timePicker_->setTime(QTime(clock.time().hour(), clock.time().minute()));
    loading_ = wasLoading;
}

PanelSettingsBoxes PanelSettingsEditor::readBoxes() const {
    PanelSettingsBoxes boxes;
    boxes.day = {cbGiorno_->isChecked(), dayTime_->displayText()};
    boxes.night = {cbNotte_->isChecked(), nightTime_->displayText()};
    boxes.resetOff = resetOff_->value();
    boxes.resetSettle = resetSettle_->value();
    boxes.userCode = userCode_->text();
    boxes.endCode = meCodEst_->text();
    boxes.alarmWindowSeconds = alarmWindow_->value();
    boxes.silenceSeconds = silenceTimeout_->value();
    boxes.warningDelay = warningDelay_->value();
    if (clockSet_) boxes.panelClock = QDateTime(datePicker_->date(), timePicker_->time());
    return boxes;
}

bool PanelSettingsEditor::storePage(bool report) {
    // The message box takes the focus, which finishes the edit once more.
    if (loading_ || storing_) return false;
    storing_ = true;
    const std::optional<SwitchTimeFault> fault = logic_.store(readBoxes());
    if (fault && report) {
        QLineEdit* edit = *fault == SwitchTimeFault::Day ? dayTime_ : nightTime_;
        ShowMessageBox(dialogs_, text(i18n::kBadSwitchTimeText).arg(edit->displayText()),
                       MessageKind::Error);
        edit->setFocus();
    }
    storing_ = false;
    return !fault;
}

void PanelSettingsEditor::onComputerClockClicked() {
    const QDateTime now = clock_.currentDateTime();
    if (PanelSettingsLogic::ComputerClockEarlier(now, readBoxes().panelClock) &&
        ShowMessageBox(dialogs_, text(i18n::kComputerClockEarlierText), MessageKind::Warning,
                       MessageButtons::YesNo) != DialogAnswer::Yes)
        return;
    showClock(now);
    clockSet_ = true;
    storePage(false);
}

void PanelSettingsEditor::applyLimits() {
    // A read's identity check may have changed the firmware.
    showBoxes(logic_.show());
}

void PanelSettingsEditor::onReadClicked() {
    runTransfer(transfer::TransferMode::Read);
    applyLimits();
}

void PanelSettingsEditor::onSendClicked() {
    // A switch time the panel would not get as shown stops the send.
    if (!storePage(true)) return;
    runTransfer(transfer::TransferMode::Send);
}

void PanelSettingsEditor::runTransfer(transfer::TransferMode mode) {
    if (!transfer_) return;
    RunPageTransfer(*this, dialogs_, texts_, mode == transfer::TransferMode::Send, [&] {
        return transfer_(mode, transfer::SectionSet{transfer::Section::PanelSettings});
    });
    // The user code can be changed only before the first read or send.
    gbCodiceUtente_->setEnabled(false);
}

}  // namespace talvo::console
