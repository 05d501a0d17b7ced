#include "monitor/ui/logic/MailNotifier.h"

#include "monitor/ui/logic/MailTexts.h"

namespace talvo::monitor {

std::vector<MailMessage> AlertMails(const AlertContent& alert, const ProgramFlag& flags,
                                    const MonitorTexts& texts) {
    std::vector<MailMessage> mails;
    for (std::size_t k = 0; k < alert.mailBodies.size(); ++k) {
        if (alert.mailBodies[k].isEmpty() || flags.Destination[k].trimmed().isEmpty()) continue;
        mails.push_back({flags.Source.trimmed(), texts.text(mail_text::kSenderName),
                         flags.Destination[k].trimmed(), alert.panelName, alert.mailBodies[k]});
    }
    return mails;
}

QString MailReportText(const MailReport& report, const MonitorTexts& texts) {
    if (report.sent) return texts.text(mail_text::kSentTo).arg(report.recipient);
    QString why;
    switch (report.problem) {
        case MailProblem::None:
            why = report.answer;
            break;
        case MailProblem::BadServerName:
            why = texts.text(mail_text::kBadServer);
            break;
        case MailProblem::BadPort:
            why = texts.text(mail_text::kBadPort);
            break;
        case MailProblem::BadSender:
        case MailProblem::BadRecipient:
            why = texts.text(mail_text::kBadAddress);
            break;
        case MailProblem::LineBreak:
            why = texts.text(mail_text::kLineBreak);
            break;
        case MailProblem::PasswordInClear:
            why = texts.text(mail_text::kPasswordInClear);
            break;
    }
    return texts.text(mail_text::kNotSent).arg(report.recipient, why);
}

MailNotifier::MailNotifier(const ProgramFlag& flags, const MonitorTexts& texts, SecretStore& store,
                           std::shared_ptr<MailTransport> transport, Clock& clock, QObject* parent)
    : QObject(parent),
      flags_(flags),
      texts_(texts),
      store_(store),
      dispatcher_(std::move(transport), clock) {
    connect(&dispatcher_, &MailDispatcher::reported, this, [this](const MailReport& report) {
        const QString text = MailReportText(report, texts_);
        if (report.test)
            emit testFinished(text, report.sent);
        else if (!report.sent)
            emit notice(text);
    });
}

QString MailNotifier::passwordKey() const {
    return MailPasswordKey(flags_.SmtpUser, flags_.SMTP.trimmed());
}

bool MailNotifier::loadPassword(QString* error) {
    // A password kept for the session stays while the server is the same.
    if (sessionOnly_ && passwordKey_ == passwordKey()) return true;
    sessionOnly_ = false;
    password_.clear();
    passwordKey_ = passwordKey();
    if (flags_.SmtpUser.isEmpty()) return true;
    const SecretStore::Read read = store_.read(passwordKey());
    switch (read.status) {
        case SecretStore::Status::Ok:
            password_ = read.value;
            return true;
        case SecretStore::Status::NotFound:
            return true;
        case SecretStore::Status::NoStore:
        case SecretStore::Status::Failed:
            if (error) *error = read.error;
            return false;
    }
    return false;
}

SecretStore::Status MailNotifier::setPassword(const QString& password, QString* error) {
    const SecretStore::Status status = password.isEmpty()
                                           ? store_.remove(passwordKey(), error)
                                           : store_.write(passwordKey(), password, error);
    if (status == SecretStore::Status::Ok || status == SecretStore::Status::NoStore) {
        password_ = password;
        passwordKey_ = passwordKey();
    }
    sessionOnly_ = status == SecretStore::Status::NoStore && !password.isEmpty();
    return status;
}

int MailNotifier::sendAlert(const AlertContent& alert) {
    if (flags_.SendMail == 0) return 0;
    const std::vector<MailMessage> mails = AlertMails(alert, flags_, texts_);
    for (const MailMessage& mail : mails) post(mail, false);
    return static_cast<int>(mails.size());
}

int MailNotifier::sendTest() {
    int posted = 0;
    for (const QString& destination : flags_.Destination) {
        if (destination.trimmed().isEmpty()) continue;
        post({flags_.Source.trimmed(),
              texts_.text(mail_text::kSenderName),
              destination.trimmed(),
              texts_.text(mail_text::kTestSubject),
              {texts_.text(mail_text::kTestBody)}},
             true);
        ++posted;
    }
    return posted;
}

void MailNotifier::post(const MailMessage& message, bool test) {
    dispatcher_.post({MailServerOf(flags_), password_, message, test});
}

}  // namespace talvo::monitor
