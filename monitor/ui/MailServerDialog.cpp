#include "monitor/ui/MailServerDialog.h"

#include "common/helpers/MessageBox.h"
#include "monitor/mail/MailMessage.h"
#include "monitor/ui/logic/MailNotifier.h"
#include "monitor/ui/logic/MailTexts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace talvo::monitor {

MailServerDialog::MailServerDialog(ProgramFlag& flags, MailNotifier& notifier,
                                   const MonitorTexts& texts, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), flags_(flags), notifier_(notifier), texts_(texts), dialogs_(dialogs) {
    setObjectName(QStringLiteral("MailServerDialog"));
    setWindowTitle(texts_.text(mail_text::kDialogTitle));
    host_ = new QLineEdit(flags_.SMTP);
    port_ = new QSpinBox;
    port_->setRange(1, 65535);
    port_->setValue(flags_.SmtpPort);
    security_ = new QComboBox;
    security_->addItem(texts_.text(mail_text::kSecurityNone), static_cast<int>(MailSecurity::None));
    security_->addItem(texts_.text(mail_text::kSecurityStartTls),
                       static_cast<int>(MailSecurity::StartTls));
    security_->addItem(texts_.text(mail_text::kSecurityTls), static_cast<int>(MailSecurity::Tls));
    security_->setCurrentIndex(security_->findData(static_cast<int>(flags_.SmtpSecurity)));
    user_ = new QLineEdit(flags_.SmtpUser);
    password_ = new QLineEdit;
    password_->setEchoMode(QLineEdit::Password);
    // The stored password is never shown; an empty field keeps it.
    if (notifier_.hasPassword())
        password_->setPlaceholderText(texts_.text(mail_text::kPasswordKept));
    caFile_ = new QLineEdit(flags_.SmtpCaFile);

    auto* form = new QFormLayout;
    form->addRow(texts_.text(mail_text::kServer), host_);
    form->addRow(texts_.text(mail_text::kPort), port_);
    form->addRow(texts_.text(mail_text::kSecurity), security_);
    form->addRow(texts_.text(mail_text::kUser), user_);
    form->addRow(texts_.text(mail_text::kPassword), password_);
    form->addRow(texts_.text(mail_text::kCaFile), caFile_);

    test_ = new QPushButton(texts_.text(mail_text::kSendTest));
    status_ = new QLabel;
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    ok_ = buttons->button(QDialogButtonBox::Ok);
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
}

QString MailServerDialog::statusText() const { return status_->text(); }

void MailServerDialog::say(const QString& text) {
    status_->setText(status_->text().isEmpty() ? text : status_->text() + QLatin1Char('\n') + text);
}

bool MailServerDialog::apply() {
    status_->clear();
    MailServer server;
    server.host = host_->text().trimmed();
    server.port = port_->value();
    server.security = static_cast<MailSecurity>(security_->currentData().toInt());
    server.user = user_->text().trimmed();
    server.caFile = caFile_->text().trimmed();
    // An empty host is allowed: mail stays off until one is set.
    if (!server.host.isEmpty()) {
        if (const MailProblem problem = CheckServer(server); problem != MailProblem::None) {
            MailReport report;
            report.problem = problem;
            report.recipient = server.host;
            say(MailReportText(report, texts_));
            return false;
        }
    }
    const bool serverChanged = server.host != flags_.SMTP || server.user != flags_.SmtpUser;
    if (server.host != flags_.SMTP || server.port != flags_.SmtpPort ||
        server.security != flags_.SmtpSecurity || server.user != flags_.SmtpUser ||
        server.caFile != flags_.SmtpCaFile)
        flags_.Dirty = 1;
    flags_.SMTP = server.host;
    flags_.SmtpPort = server.port;
    flags_.SmtpSecurity = server.security;
    flags_.SmtpUser = server.user;
    flags_.SmtpCaFile = server.caFile;
    if (serverChanged && password_->text().isEmpty()) {
        QString error;
        if (!notifier_.loadPassword(&error))
            say(texts_.text(mail_text::kStoreUnreadable).arg(error));
    }
    if (password_->text().isEmpty() || server.user.isEmpty()) return true;

    QString error;
    switch (notifier_.setPassword(password_->text(), &error)) {
        case SecretStore::Status::Ok:
        case SecretStore::Status::NotFound:
            break;
        case SecretStore::Status::NoStore:
            ShowMessageBox(dialogs_, texts_.text(mail_text::kNoSecretStore),
                           MessageKind::Information);
            break;
        case SecretStore::Status::Failed:
            ShowMessageBox(dialogs_, texts_.text(mail_text::kStoreFailed).arg(error),
                           MessageKind::Error);
            return false;
    }
    password_->clear();
    password_->setPlaceholderText(texts_.text(mail_text::kPasswordKept));
    return true;
}

void MailServerDialog::accept() {
    if (apply()) QDialog::accept();
}

void MailServerDialog::onTestClicked() {
    if (!apply()) return;
    if (notifier_.sendTest() == 0) {
        say(texts_.text(mail_text::kNoDestination));
        return;
    }
    say(texts_.text(mail_text::kSending));
}

}  // namespace talvo::monitor
