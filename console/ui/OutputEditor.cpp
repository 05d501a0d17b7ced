#include "console/ui/OutputEditor.h"

#include "console/ui/PageOperation.h"

#include "common/helpers/MessageBox.h"
#include "common/i18n/ConsoleText.h"
#include "console/ui/NumberBox.h"
#include "console/ui/PatternSquare.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

#include <exception>
#include <utility>

namespace talvo::console {

namespace {

struct BoxInfo {
    const char* name;
    int text;
};

// In OutputBox order.
constexpr std::array<BoxInfo, kOutputBoxCount> kBoxes{{
    {"cbPGMAllarme", i18n::kPgmAlarmText},
    {"cbPGMPreall", i18n::kPgmPreAlarmText},
    {"cbPGMGuasto", i18n::kPgmFaultText},
    {"cbPGMReset", i18n::kPgmResetText},
    {"cbPGMDisable", i18n::kPgmDisableText},
    {"cbPGMTest", i18n::kPgmTestText},
    {"cbPGMDouble", i18n::kPgmDoubleText},
    {"CheckBox1", i18n::kNac2PgmText},
    {"cbAllarme", i18n::kNonSilenceableGroupText},
    {"cbGuasto", i18n::kFaultOutputText},
    {"cbNac1", i18n::kNac1OutputText},
    {"cbNac2", i18n::kNac2OutputText},
}};

// The label of each pattern row.
constexpr std::array<int, kPatternRows> kRowTexts{
    i18n::kPreAlarmPatternText, i18n::kAlarmPatternText, i18n::kPreAlarmPatternText,
    i18n::kAlarmPatternText, i18n::kAlarmPatternText};

}  // namespace

OutputEditor::OutputEditor(config::Tag_GlobalBuffer& image, const config::Tag_Cliente& cliente,
                           bool advancedMode, const i18n::LanguageTable& texts, Dialogs& dialogs,
                           SectionTransfer transfer, std::function<void()> openHelp,
                           QWidget* parent)
    : QWidget(parent),
      logic_(image, cliente),
      texts_(texts),
      dialogs_(dialogs),
      transfer_(std::move(transfer)),
      openHelp_(std::move(openHelp)) {
    setObjectName(QStringLiteral("TfrmUscite"));
    createControls(advancedMode);
    applyTexts();
    showBoxes(logic_.show());
}

OutputEditor::~OutputEditor() {
    // The children go after this object's members: none may call back.
    for (QObject* child : findChildren<QObject*>()) disconnect(child, nullptr, this, nullptr);
}

QGroupBox* OutputEditor::patternGroup(const char* name, std::initializer_list<PatternRow> rows) {
    auto* group = new QGroupBox(this);
    group->setObjectName(QString::fromLatin1(name));
    auto* grid = new QGridLayout(group);
    int line = 0;
    for (PatternRow row : rows) {
        auto* label = new QLabel(group);
        rowLabels_.at(static_cast<std::size_t>(row)) = label;
        grid->addWidget(label, line, 0);
        for (int step = 0; step < kPatternSteps; ++step) {
            const int number = SquareNumber(row, step);
            auto* square = new PatternSquare(number, group);
            squares_.at(static_cast<std::size_t>(number - 1)) = square;
            grid->addWidget(square, line, step + 1);
            connect(square, &PatternSquare::toggleRequested, this,
                    [this, row, step] { toggleSquare(row, step); });
        }
        ++line;
    }
    grid->setColumnStretch(kPatternSteps + 1, 1);
    return group;
}

void OutputEditor::createControls(bool advancedMode) {
    PageToolActions actions;
    actions.linked = static_cast<bool>(transfer_);
    actions.read = [this] {
        runTransfer(transfer::TransferMode::Read);
        showBoxes(logic_.show());
    };
    actions.send = [this] {
        storePage();
        runTransfer(transfer::TransferMode::Send);
    };
    actions.help = openHelp_;
    const PageTools tools =
        AddPageTools(*this, QStringLiteral("tbUscite"), texts_, std::move(actions));
    actRead_ = tools.read;
    actSend_ = tools.send;
    actHelp_ = tools.help;

    nac1PatternGroup_ = patternGroup("gbPattNac1", {PatternRow::PreNac1, PatternRow::AllNac1});
    nac2PatternGroup_ = patternGroup("gbPattNac2", {PatternRow::PreNac2, PatternRow::AllNac2});
    gbPattAll_ = patternGroup("gbPattAll", {PatternRow::Rele});
    gbPGM_ = new QGroupBox(this);
    gbPGM_->setObjectName(QStringLiteral("gbPGM"));
    gbNonTacit_ = new QGroupBox(this);
    gbNonTacit_->setObjectName(QStringLiteral("gbNonTacit"));
    gbNonTacit_->setVisible(advancedMode);
    auto* pgm = new QVBoxLayout(gbPGM_);
    auto* nonSilenceable = new QVBoxLayout(gbNonTacit_);
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const auto which = static_cast<OutputBox>(i);
        QGroupBox* group = gbPGM_;
        if (which == OutputBox::PGMBit7) group = nac2PatternGroup_;
        if (which == OutputBox::Allarme) group = gbPattAll_;
        if (which >= OutputBox::Guasto) group = gbNonTacit_;
        auto* check = new QCheckBox(group);
        check->setObjectName(QString::fromLatin1(kBoxes.at(i).name));
        boxes_.at(i) = check;
        if (group == gbPGM_)
            pgm->addWidget(check);
        else if (group == gbNonTacit_)
            nonSilenceable->addWidget(check);
        else
            static_cast<QGridLayout*>(group->layout())
                ->addWidget(check, group->layout()->count(), 0, 1, kPatternSteps + 1);
        connect(check, &QCheckBox::toggled, this, [this] { storePage(); });
    }

    gbTelecom_ = new QGroupBox(this);
    gbTelecom_->setObjectName(QStringLiteral("gbTelecom"));
    auto* telecom = new QHBoxLayout(gbTelecom_);
    lblDelay_ = new QLabel(gbTelecom_);
    // The delay is kept in units of 5 seconds.
    telecomDelay_ = NumberBox(gbTelecom_, "SpinEdit1", kTelecomDelayStep, 5);
    telecom->addWidget(lblDelay_);
    telecom->addWidget(telecomDelay_);
    connect(telecomDelay_, &QSpinBox::valueChanged, this, [this] { storePage(); });

    auto* left = new QVBoxLayout;
    left->addWidget(nac1PatternGroup_);
    left->addWidget(nac2PatternGroup_);
    left->addWidget(gbPattAll_);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(gbPGM_);
    right->addWidget(gbNonTacit_);
    right->addWidget(gbTelecom_);
    right->addStretch();
    auto* body = new QHBoxLayout;
    body->addLayout(left, 3);
    body->addLayout(right, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools.bar);
    layout->addLayout(body);
}

void OutputEditor::applyTexts() {
    nac1PatternGroup_->setTitle(text(i18n::kNac1PatternGroupText));
    nac2PatternGroup_->setTitle(text(i18n::kNac2PatternGroupText));
    gbPattAll_->setTitle(text(i18n::kRelayPatternGroupText));
    gbPGM_->setTitle(text(i18n::kPgmGroupText));
    gbNonTacit_->setTitle(text(i18n::kNonSilenceableGroupText));
    gbTelecom_->setTitle(text(i18n::kTelecomGroupText));
    lblDelay_->setText(text(i18n::kTelecomDelayText));
    for (std::size_t i = 0; i < rowLabels_.size(); ++i)
        rowLabels_.at(i)->setText(text(kRowTexts.at(i)));
    for (std::size_t i = 0; i < boxes_.size(); ++i) boxes_.at(i)->setText(text(kBoxes.at(i).text));
}

void OutputEditor::showBoxes(const OutputBoxes& boxes) {
    loading_ = true;
    for (int row = 0; row < kPatternRows; ++row)
        for (int step = 0; step < kPatternSteps; ++step)
            square(static_cast<PatternRow>(row), step)
                ->setOn(boxes.step(static_cast<PatternRow>(row), step));
    for (std::size_t i = 0; i < boxes_.size(); ++i) boxes_.at(i)->setChecked(boxes.checked.at(i));
    telecomDelay_->setRange(0, std::max(kTelecomDelayMaximum, boxes.delaySeconds));
    telecomDelay_->setValue(boxes.delaySeconds);
    loading_ = false;
}

OutputBoxes OutputEditor::readBoxes() const {
    OutputBoxes boxes;
    for (int row = 0; row < kPatternRows; ++row)
        for (int step = 0; step < kPatternSteps; ++step)
            boxes.setStep(static_cast<PatternRow>(row), step,
                          square(static_cast<PatternRow>(row), step)->isOn());
    for (std::size_t i = 0; i < boxes_.size(); ++i) boxes.checked.at(i) = boxes_.at(i)->isChecked();
    boxes.delaySeconds = telecomDelay_->value();
    return boxes;
}

void OutputEditor::storePage() {
    if (loading_) return;
    showBoxes(logic_.store(readBoxes()));
}

void OutputEditor::toggleSquare(PatternRow row, int step) {
    PatternSquare* target = square(row, step);
    target->setOn(!target->isOn());
    storePage();
}

void OutputEditor::runTransfer(transfer::TransferMode mode) {
    if (!transfer_) return;
    RunPageTransfer(*this, dialogs_, texts_, mode == transfer::TransferMode::Send, [&] {
        return transfer_(mode, transfer::SectionSet{transfer::Section::Outputs});
    });
}

}  // namespace talvo::console
