#include "monitor/ui/SettingsDialog.h"

#include "monitor/ui/logic/SlotIndex.h"

#include "common/helpers/MessageBox.h"
#include "common/monitor/MonitorText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace talvo::monitor {

SettingsDialog::SettingsDialog(MonitorState& state, const MonitorTexts& texts, Dialogs& dialogs,
                               AutostartTarget autostart, QWidget* parent)
    : QDialog(parent),
      state_(state),
      texts_(texts),
      dialogs_(dialogs),
      autostart_(std::move(autostart)) {
    setObjectName(QStringLiteral("TForm4"));
    setWindowTitle(texts_.text(kSettingsText, QStringLiteral("Settings")));
    // Modal to the window that opens it, never to the whole program: the
    // alert popup must stay within reach while the settings are open.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* layout = new QVBoxLayout(this);
    auto* panels = new QGroupBox(texts_.text(kPortsText, QStringLiteral("Ports")));
    auto* grid = new QGridLayout(panels);
    grid->addWidget(new QLabel(texts_.text(kPortColumnText, QStringLiteral("Port"))), 0, 1);
    grid->addWidget(new QLabel(texts_.text(kNameColumnText, QStringLiteral("Name"))), 0, 2);
    grid->addWidget(new QLabel(texts_.text(kLevel2CodeColumnText, QStringLiteral("Level-2 code"))),
                    0, 3);
    const auto codeValidator =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), this);
    for (int p = 0; p < kPanelCount; ++p) {
        const int row = p + 1;
        grid->addWidget(new QLabel(QString::number(p + 1)), row, 0);
        auto* port = new QComboBox;
        port->setObjectName(QStringLiteral("ComboBox%1").arg(p + 1));
        port->addItem(texts_.text(kNoPortText, QStringLiteral("None")));
        for (int com = 1; com <= kPanelCount; ++com)
            port->addItem(QStringLiteral("Com%1").arg(com));
        connect(port, &QComboBox::activated, this, [this, p] { onPortChosen(p); });
        auto* name = new QLineEdit;
        name->setObjectName(QStringLiteral("Edit%1").arg(p + 1));
        name->setMaxLength(kPanelNameLength);
        auto* code = new QLineEdit;
        code->setObjectName(QStringLiteral("Edit%1").arg(p + 9));
        code->setMaxLength(kLevel2CodeLength);
        code->setValidator(codeValidator);
        code->setMaximumWidth(70);
        auto* describe = new QPushButton(QStringLiteral("..."));
        describe->setObjectName(QStringLiteral("SpeedButton%1").arg(p + 1));
        describe->setToolTip(
            texts_.text(kPanelDescriptionsText, QStringLiteral("Panel descriptions")));
        describe->setMaximumWidth(36);
        connect(describe, &QPushButton::clicked, this, [this, p] {
            state_.flags.EditPanel = p;
            emit descriptionsRequested(p);
        });
        grid->addWidget(port, row, 1);
        grid->addWidget(name, row, 2);
        grid->addWidget(code, row, 3);
        grid->addWidget(describe, row, 4);
        ports_[At(p)] = port;
        names_[At(p)] = name;
        codes_[At(p)] = code;
        describe_[At(p)] = describe;
    }
    layout->addWidget(panels);
    note_ = new QLabel;
    note_->setObjectName(QStringLiteral("PortNote"));
    note_->setWordWrap(true);
    layout->addWidget(note_);

    auto* startUp = new QGroupBox(texts_.text(kStartUpText, QStringLiteral("Start-up")));
    auto* startLayout = new QVBoxLayout(startUp);
    autoStart_ = new QCheckBox(
        texts_.text(kAutoStartText, QStringLiteral("Start with the desktop session")));
    autoStart_->setObjectName(QStringLiteral("CheckBox9"));
    startLayout->addWidget(autoStart_);
    layout->addWidget(startUp);

    backLogging_ = new QCheckBox(
        texts_.text(kArchiveInBackgroundText,
                    QStringLiteral("Archive the panels' event logs in the background")));
    backLogging_->setObjectName(QStringLiteral("CheckBox1"));
    layout->addWidget(backLogging_);
    sendMail_ = new QCheckBox(texts_.text(kSendMailText, QStringLiteral("Send e-mail notices")));
    sendMail_->setObjectName(QStringLiteral("CheckBox2"));
    connect(sendMail_, &QCheckBox::toggled, this, &SettingsDialog::enableMailBoxes);
    layout->addWidget(sendMail_);
    auto* mail = new QGridLayout;
    source_ = new QLineEdit;
    source_->setObjectName(QStringLiteral("Edit18"));
    mail->addWidget(new QLabel(texts_.text(kSenderAddressText, QStringLiteral("Sender address"))),
                    0, 0);
    mail->addWidget(source_, 0, 1);
    mail->addWidget(new QLabel(texts_.text(kRecipientsText, QStringLiteral("Recipients"))), 1, 0);
    for (int k = 0; k < kDestinationCount; ++k) {
        auto* destination = new QLineEdit;
        destination->setObjectName(QStringLiteral("Edit%1").arg(19 + k));
        mail->addWidget(destination, 1 + k, 1);
        destinations_[At(k)] = destination;
    }
    mailServer_ =
        new QPushButton(texts_.text(kMailServerMenuText, QStringLiteral("Mail server...")));
    mailServer_->setObjectName(QStringLiteral("MailServerButton"));
    connect(mailServer_, &QPushButton::clicked, this, &SettingsDialog::mailServerRequested);
    mail->addWidget(mailServer_, 0, 2);
    layout->addLayout(mail);

    auto* buttons = new QHBoxLayout;
    defaults_ = new QPushButton(texts_.text(kDefaultNamesText, QStringLiteral("Default names")));
    defaults_->setObjectName(QStringLiteral("BitBtn2"));
    connect(defaults_, &QPushButton::clicked, this, &SettingsDialog::onDefaults);
    ok_ = new QPushButton(texts_.text(kOkText, QStringLiteral("OK")));
    ok_->setObjectName(QStringLiteral("BitBtn1"));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &SettingsDialog::accept);
    cancel_ = new QPushButton(texts_.text(kCancelText, QStringLiteral("Cancel")));
    cancel_->setObjectName(QStringLiteral("CancelButton"));
    connect(cancel_, &QPushButton::clicked, this, &SettingsDialog::reject);
    buttons->addWidget(defaults_);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);

    fill();
    // Opening the settings counts as a change: leaving the program then
    // always offers to save.
    state_.flags.Dirty = 1;
}

void SettingsDialog::fill() {
    const SettingsForm form = SettingsFormOf(state_);
    for (int p = 0; p < kPanelCount; ++p) {
        const int com = form.com[At(p)];
        ports_[At(p)]->setCurrentIndex(com >= 0 && com <= kPanelCount ? com : 0);
        names_[At(p)]->setText(form.names[At(p)]);
        codes_[At(p)]->setText(form.codes[At(p)]);
    }
    // What the desktop will really do, not what was last asked for.
    autoStart_->setChecked(AutostartEnabled(autostart_.places));
    backLogging_->setChecked(form.backLogging);
    sendMail_->setChecked(form.sendMail);
    source_->setText(form.source);
    for (int k = 0; k < kDestinationCount; ++k)
        destinations_[At(k)]->setText(form.destinations[At(k)]);
    enableMailBoxes();
}

SettingsForm SettingsDialog::read() const {
    SettingsForm form;
    for (int p = 0; p < kPanelCount; ++p) {
        form.com[At(p)] = ports_[At(p)]->currentIndex();
        form.names[At(p)] = names_[At(p)]->text();
        form.codes[At(p)] = codes_[At(p)]->text().trimmed();
    }
    form.autoStart = autoStart_->isChecked();
    form.backLogging = backLogging_->isChecked();
    form.sendMail = sendMail_->isChecked();
    form.source = source_->text().trimmed();
    for (int k = 0; k < kDestinationCount; ++k)
        form.destinations[At(k)] = destinations_[At(k)]->text().trimmed();
    return form;
}

QString SettingsDialog::panelLabel(int panel) const {
    const QString name = names_[At(panel)]->text().trimmed();
    const QString number = texts_.text(kPanelText, QStringLiteral("Panel")) + QLatin1Char(' ') +
                           QString::number(panel + 1);
    return name.isEmpty() ? number : number + QStringLiteral(" (") + name + QLatin1Char(')');
}

void SettingsDialog::onPortChosen(int panel) {
    SettingsForm form = read();
    const int com = form.com[At(panel)];
    const std::vector<int> lost = ChoosePort(form, panel, com);
    QStringList notes;
    for (const int other : lost) {
        ports_[At(other)]->setCurrentIndex(0);
        notes.append(
            texts_.text(kPortTakenText, QStringLiteral("COM%1 is now used by %2: %3 has no port"))
                .arg(com)
                .arg(panelLabel(panel), panelLabel(other)));
    }
    note_->setText(notes.join(QLatin1Char('\n')));
}

void SettingsDialog::enableMailBoxes() {
    const bool on = sendMail_->isChecked();
    source_->setEnabled(on);
    for (QLineEdit* destination : destinations_) destination->setEnabled(on);
}

void SettingsDialog::onDefaults() {
    if (ShowMessageBox(dialogs_, texts_.text(kDefaultNamesQuestionText), MessageKind::Confirmation,
                       MessageButtons::YesNoDefaultNo) != DialogAnswer::Yes)
        return;
    ApplyDefaultNames(state_, texts_);
    for (int p = 0; p < kPanelCount; ++p) names_[At(p)]->setText(state_.panels[At(p)].Name);
    state_.flags.Dirty = 1;
}

bool SettingsDialog::changed() const {
    return read() != SettingsBaseline(state_, AutostartEnabled(autostart_.places));
}

void SettingsDialog::reject() {
    if (changed() &&
        ShowMessageBox(dialogs_,
                       texts_.text(kDiscardSettingsQuestionText,
                                   QStringLiteral("The changes will be lost. Close the "
                                                  "settings without applying them?")),
                       MessageKind::Confirmation,
                       MessageButtons::YesNoDefaultNo) != DialogAnswer::Yes)
        return;
    QDialog::reject();
}

void SettingsDialog::accept() {
    const SettingsForm form = read();
    const SettingsProblems problems = CheckSettings(form);
    if (!problems.empty()) {
        QStringList lines{texts_.text(kNothingAppliedText, QStringLiteral("Nothing was applied:"))};
        for (const int p : problems.badCodes)
            lines.append(texts_.text(kBadLevel2CodeText, QStringLiteral("%1: bad level-2 code"))
                             .arg(panelLabel(p)));
        for (const int p : problems.sharedPorts) {
            const int com = form.com[At(p)];
            int owner = 0;
            while (owner < p && form.com[At(owner)] != com) ++owner;
            lines.append(texts_.text(kPortUsedText, QStringLiteral("%1: port used by %2"))
                             .arg(panelLabel(p), panelLabel(owner)));
        }
        for (const int p : problems.longNames)
            lines.append(texts_.text(kNameTooLongText, QStringLiteral("%1: name too long"))
                             .arg(panelLabel(p)));
        ShowMessageBox(dialogs_, lines.join(QLatin1Char('\n')), MessageKind::Error);
        const int first = !problems.badCodes.empty() ? problems.badCodes.front() : -1;
        if (first >= 0) codes_[At(first)]->setFocus();
        return;
    }
    applied_ = *ApplySettings(form, state_);
    if (AutostartEnabled(autostart_.places) != form.autoStart) {
        if (const auto error = SetAutostart(autostart_.places, form.autoStart, autostart_.program,
                                            autostart_.folder))
            ShowMessageBox(
                dialogs_,
                texts_.text(kAutostartNotChangedText, QStringLiteral("Autostart not changed: %1"))
                    .arg(*error),
                MessageKind::Error);
    }
    // The flag tells what the desktop will do, whatever was asked.
    state_.flags.AutoStart = AutostartEnabled(autostart_.places) ? 1 : 0;
    state_.flags.Dirty = 1;
    QDialog::accept();
}

}  // namespace talvo::monitor
