#include "console/ui/ThresholdWizard.h"

#include "common/helpers/MessageBox.h"
#include "common/i18n/ConsoleText.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <utility>

namespace talvo::console {

namespace {

// In ThresholdBox order.
constexpr std::array<int, kThresholdBoxCount> kResultCaptions{
    i18n::kOpenStandbyText, i18n::kStandbyAlarmText, i18n::kAlarmCallPointText,
    i18n::kAlarmShortText};

// The zone line as the installer must leave it: the panel on the left, the
// two wires and what ends them on the right.
QPixmap LineStatePicture(WizardStep step) {
    QPixmap picture(220, 90);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(10, 20, 40, 50);
    const int wireEnd = step == WizardStep::OpenLine ? 120 : 170;
    painter.drawLine(50, 30, wireEnd, 30);
    painter.drawLine(50, 60, wireEnd, 60);
    switch (step) {
        case WizardStep::OpenLine:  // the wires end in the air
            painter.drawLine(140, 30, 190, 30);
            painter.drawLine(140, 60, 190, 60);
            break;
        case WizardStep::Standby:  // the end-of-line resistor
            painter.drawLine(170, 30, 170, 37);
            painter.drawRect(163, 37, 14, 16);
            painter.drawLine(170, 53, 170, 60);
            break;
        case WizardStep::Alarm:  // a detector in alarm
            painter.drawLine(170, 30, 170, 60);
            painter.setBrush(Qt::red);
            painter.drawEllipse(QPoint(130, 45), 14, 14);
            break;
        case WizardStep::CallPoint:  // a call point pressed
            painter.drawLine(170, 30, 170, 60);
            painter.setBrush(Qt::red);
            painter.drawRect(116, 31, 28, 28);
            painter.setBrush(Qt::white);
            painter.drawRect(124, 39, 12, 12);
            break;
        case WizardStep::Idle:
            break;
    }
    return picture;
}

}  // namespace

ThresholdWizard::ThresholdWizard(const QString& zoneName, bool mixedCallPoints,
                                 const i18n::LanguageTable& texts, Dialogs& dialogs,
                                 ZoneReader readZone, QWidget* parent)
    : QDialog(parent),
      logic_(mixedCallPoints),
      texts_(texts),
      dialogs_(dialogs),
      readZone_(std::move(readZone)) {
    setObjectName(QStringLiteral("TfrmWizard"));
    setWindowTitle(text(i18n::kWizardCaptionText));
    createControls(zoneName);
    showIdle();
    lPresentazione_->setVisible(true);
    mainButton_->setText(text(i18n::kWizardStartText));
    results_->setVisible(false);
    setButton_->setVisible(false);
}

void ThresholdWizard::createControls(const QString& zoneName) {
    group_ = new QGroupBox(zoneName, this);
    lPresentazione_ = new QLabel(text(i18n::kWizardIntroText), group_);
    lPresentazione_->setObjectName(QStringLiteral("lPresentazione"));
    lPresentazione_->setWordWrap(true);
    instruction_ = new QLabel(group_);
    instruction_->setObjectName(QStringLiteral("instruction"));
    instruction_->setWordWrap(true);
    picture_ = new QLabel(group_);
    picture_->setObjectName(QStringLiteral("linePicture"));
    picture_->setAlignment(Qt::AlignCenter);

    results_ = new QWidget(group_);
    results_->setObjectName(QStringLiteral("results"));
    auto* resultForm = new QFormLayout(results_);
    for (std::size_t i = 0; i < resultValues_.size(); ++i) {
        resultValues_.at(i) = new QLabel(results_);
        resultForm->addRow(text(kResultCaptions.at(i)) + QLatin1Char(':'), resultValues_.at(i));
    }

    auto* inGroup = new QVBoxLayout(group_);
    inGroup->addWidget(lPresentazione_);
    inGroup->addWidget(instruction_);
    inGroup->addWidget(picture_);
    inGroup->addWidget(results_);
    inGroup->addStretch();

    mainButton_ = new QPushButton(this);
    mainButton_->setObjectName(QStringLiteral("Button1"));
    mainButton_->setDefault(true);
    connect(mainButton_, &QPushButton::clicked, this, &ThresholdWizard::onMainClicked);
    setButton_ = new QPushButton(text(i18n::kSetThresholdsText), this);
    setButton_->setObjectName(QStringLiteral("Button2"));
    connect(setButton_, &QPushButton::clicked, this, &ThresholdWizard::onSetClicked);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(setButton_);
    buttons->addWidget(mainButton_);

    auto* statusBar = new QStatusBar(this);
    statusBar->setSizeGripEnabled(false);
    for (QLabel*& panel : status_) {
        panel = new QLabel(statusBar);
        statusBar->addPermanentWidget(panel, 1);
    }
    status_.at(0)->setText(text(i18n::kWizardStatusText));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group_);
    layout->addLayout(buttons);
    layout->addWidget(statusBar);
    resize(420, 360);
}

void ThresholdWizard::showIdle() {
    instruction_->setVisible(false);
    picture_->setVisible(false);
}

void ThresholdWizard::showStep() {
    const std::optional<int> instruction = logic_.instructionText();
    if (!instruction) return;
    instruction_->setText(text(*instruction));
    instruction_->setVisible(true);
    picture_->setPixmap(LineStatePicture(logic_.step()));
    picture_->setVisible(true);
}

void ThresholdWizard::onMainClicked() {
    if (logic_.step() == WizardStep::Idle) {
        logic_.start();
        lPresentazione_->setVisible(false);
        results_->setVisible(false);
        setButton_->setVisible(false);
        mainButton_->setText(text(i18n::kOkText));
        showStep();
        return;
    }
    takeReading();
}

void ThresholdWizard::takeReading() {
    // The link lets the window repaint meanwhile: a second press is ignored.
    if (reading_ || !readZone_) return;
    reading_ = true;
    const std::optional<ZoneReading> reading = readZone_();
    reading_ = false;
    if (!reading) {
        status_.at(2)->setText(text(i18n::kReadingFailedText));
        return;
    }
    status_.at(1)->setText(text(i18n::kWizardSupplyText).arg(SupplyVoltsText(reading->supply)));
    status_.at(2)->setText(text(i18n::kReadingTakenText));
    switch (logic_.take(reading->level, reading->supply)) {
        case ThresholdWizardLogic::Outcome::Missing:
            ShowMessageBox(dialogs_, text(i18n::kNoZoneReadingText), MessageKind::Error);
            return;
        case ThresholdWizardLogic::Outcome::Next:
            showStep();
            return;
        case ThresholdWizardLogic::Outcome::Done:
            break;
    }
    const std::array<QString, kThresholdBoxCount> shown = logic_.proposals()->texts();
    for (std::size_t i = 0; i < shown.size(); ++i) resultValues_.at(i)->setText(shown.at(i));
    showIdle();
    results_->setVisible(true);
    setButton_->setVisible(true);
    mainButton_->setText(
        text(i18n::kWizardAgainText));  // Three equal readings: the sensor never changed state.
    if (logic_.proposals()->readingsEqual)
        ShowMessageBox(dialogs_, text(i18n::kWizardReadingsEqualText), MessageKind::Warning);
}

void ThresholdWizard::onSetClicked() {
    if (!logic_.proposals()) return;
    const WizardProposals& proposals = *logic_.proposals();
    // A byte cannot carry it: the zone keeps its thresholds rather than a
    // wrapped value the installer never saw.
    if (const std::optional<ThresholdBox> beyond = proposals.outOfRange()) {
        ShowMessageBox(dialogs_,
                       text(i18n::kBadThresholdText)
                           .arg(proposals.texts().at(static_cast<std::size_t>(*beyond))),
                       MessageKind::Error);
        return;
    }
    chosen_ = proposals.texts();
    accept();
}

}  // namespace talvo::console
