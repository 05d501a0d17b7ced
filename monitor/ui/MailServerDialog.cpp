#include "monitor/ui/MailServerDialog.h"

#include "common/helpers/MessageBox.h"
#include "common/monitor/MonitorText.h"
#include "monitor/mail/MailMessage.h"
#include "monitor/ui/logic/LogWindowTexts.h"
#include "monitor/ui/logic/MailNotifier.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <initializer_list>
#include <iterator>

namespace talvo::monitor {

namespace {

constexpr int kInUseUntilSaved = 6690;

}  // namespace

MailServerDialog::MailServerDialog(ProgramFlag& flags, MailNotifier& notifier,
                                   const MonitorTexts& texts, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), flags_(flags), notifier_(notifier), texts_(texts), dialogs_(dialogs) {
    setObjectName(QStringLiteral("MailServerDialog"));
    host_ = new QLineEdit(flags_.SMTP);
    port_ = new QSpinBox;
    port_->setRange(1, 65535);
    port_->setValue(flags_.SmtpPort);
    security_ = new QComboBox;
    for (const MailSecurity security :
         {MailSecurity::None, MailSecurity::StartTls, MailSecurity::Tls})
        security_->addItem(QString(), static_cast<int>(security));
    security_->setCurrentIndex(security_->findData(static_cast<int>(flags_.SmtpSecurity)));
    user_ = new QLineEdit(flags_.SmtpUser);
    password_ = new QLineEdit;
    password_->setEchoMode(QLineEdit::Password);
    caFile_ = new QLineEdit(flags_.SmtpCaFile);

    auto* form = new QFormLayout;
    for (QWidget* field :
         std::initializer_list<QWidget*>{host_, port_, security_, user_, password_, caFile_}) {
        auto* label = new QLabel;
        label->setBuddy(field);
        labels_.push_back(label);
        form->addRow(label, field);
    }

    test_ = new QPushButton;
    status_ = new QLabel;
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    cancel_ = buttons->button(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &MailServerDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(test_, &QPushButton::clicked, this, &MailServerDialog::onTestClicked);
    connect(&notifier_, &MailNotifier::testFinished, this,
            [this](const QString& text, bool) { say(text); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(test_, 0, Qt::AlignLeft);
    layout->addWidget(status_);
    layout->addWidget(buttons);
    retranslate();
}

void MailServerDialog::retranslate() {
    using namespace mail_text;
    setWindowTitle(texts_.text(kDialogTitle));
    const int labels[] = {kServer, kPort, kSecurity, kUser, kPassword, kCaFile};
    for (std::size_t i = 0; i < labels_.size(); ++i) labels_[i]->setText(texts_.text(labels[i]));
    const int securities[] = {kSecurityNone, kSecurityStartTls, kSecurityTls};
    for (int i = 0; i < security_->count() && i < static_cast<int>(std::size(securities)); ++i)
        security_->setItemText(i, texts_.text(securities[static_cast<std::size_t>(i)]));
    // The stored password is never shown; an empty field keeps it.
    password_->setPlaceholderText(notifier_.hasPassword() ? texts_.text(kPasswordKept) : QString());
    test_->setText(texts_.text(kSendTest));
    ok_->setText(texts_.text(log_text::kOk, QStringLiteral("OK")));
    cancel_->setText(texts_.text(log_text::kCancel, QStringLiteral("Cancel")));
}

QString MailServerDialog::statusText() const { return status_->text(); }

void MailServerDialog::say(const QString& text) {
    status_->setText(status_->text().isEmpty() ? text : status_->text() + QLatin1Char('\n') + text);
}

MailServerSaved MailServerDialog::apply() {
    status_->clear();
    MailServer server;
    server.host = host_->text().trimmed();
    server.port = port_->value();
    server.security = static_cast<MailSecurity>(security_->currentData().toInt());
    server.user = user_->text().trimmed();
    server.caFile = caFile_->text().trimmed();
    // Without a writer the settings are in use but reach the disk only with
    // the next save: never said to be saved.
    bool unwritten = false;
    const MailNotifier::SettingsWriter write =
        writeSettings ? writeSettings : MailNotifier::SettingsWriter([&unwritten] {
            unwritten = true;
            return std::optional<QString>();
        });
    MailServerSaved result = notifier_.saveServer(flags_, server, password_->text(), write);
    if (result.saved && unwritten)
        result.text = texts_.text(kInUseUntilSaved,
                                  QStringLiteral("The mail server settings are in use; "
                                                 "they are kept on disk with the next Save"));
    if (result.saved && !password_->text().isEmpty()) {
        password_->clear();
        password_->setPlaceholderText(texts_.text(mail_text::kPasswordKept));
    }
    return result;
}

void MailServerDialog::accept() {
    const MailServerSaved result = apply();
    say(result.text);
    if (!result.saved) {
        // The dialog stays open with the reason; nothing was taken.
        ShowMessageBox(dialogs_, result.text, MessageKind::Error);
        return;
    }
    ShowMessageBox(dialogs_, result.text, MessageKind::Information);
    QDialog::accept();
}

void MailServerDialog::onTestClicked() {
    const MailServerSaved result = apply();
    if (!result.saved) {
        say(result.text);
        return;
    }
    if (notifier_.sendTest() == 0) {
        say(texts_.text(mail_text::kNoDestination));
        return;
    }
    say(texts_.text(mail_text::kSending));
}

}  // namespace talvo::monitor
