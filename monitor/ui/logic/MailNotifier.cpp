#include "monitor/ui/logic/MailNotifier.h"

#include "common/monitor/MonitorText.h"

namespace talvo::monitor {

namespace {

QString ProblemText(MailProblem problem, const MonitorTexts& texts) {
    switch (problem) {
        case MailProblem::None:
            break;
        case MailProblem::BadServerName:
            return texts.text(mail_text::kBadServer);
        case MailProblem::BadPort:
            return texts.text(mail_text::kBadPort);
        case MailProblem::BadSender:
        case MailProblem::BadRecipient:
            return texts.text(mail_text::kBadAddress);
        case MailProblem::LineBreak:
            return texts.text(mail_text::kLineBreak);
        case MailProblem::PasswordInClear:
            return texts.text(mail_text::kPasswordInClear);
    }
    return {};
}

QString SecondsOf(std::chrono::milliseconds time) {
    return QString::number((time.count() + 500) / 1000);
}

}  // namespace

QString AlertMailSubject(const AlertContent& alert) {
    return alert.subject.isEmpty() ? alert.panelName : alert.subject;
}

std::vector<MailMessage> AlertMails(const AlertContent& alert, const ProgramFlag& flags,
                                    const MonitorTexts& texts) {
    std::vector<MailMessage> mails;
    for (std::size_t k = 0; k < alert.mailBodies.size(); ++k) {
        if (alert.mailBodies[k].isEmpty() || flags.Destination[k].trimmed().isEmpty()) continue;
        mails.push_back({flags.Source.trimmed(), texts.text(mail_text::kSenderName),
                         flags.Destination[k].trimmed(), AlertMailSubject(alert),
                         alert.mailBodies[k]});
    }
    return mails;
}

QString MailReportText(const MailReport& report, const MonitorTexts& texts) {
    if (report.sent) return texts.text(mail_text::kSentTo).arg(report.recipient);
    QString why = ProblemText(report.problem, texts);
    if (report.problem == MailProblem::None) {
        if (!report.timedOut)
            why = report.answer;
        else if (report.unanswered.isEmpty())
            why = texts.text(mail_text::kNoAnswer).arg(SecondsOf(report.waited));
        else
            why =
                texts.text(mail_text::kNoAnswerTo).arg(report.unanswered, SecondsOf(report.waited));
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
    return keepPassword(passwordKey(), password, error);
}

SecretStore::Status MailNotifier::keepPassword(const QString& key, const QString& password,
                                               QString* error) {
    const SecretStore::Status status =
        password.isEmpty() ? store_.remove(key, error) : store_.write(key, password, error);
    if (status == SecretStore::Status::Ok || status == SecretStore::Status::NoStore) {
        password_ = password;
        passwordKey_ = key;
    }
    sessionOnly_ = status == SecretStore::Status::NoStore && !password.isEmpty();
    return status;
}

MailServerSaved MailNotifier::saveServer(ProgramFlag& flags, const MailServer& server,
                                         const QString& password, const SettingsWriter& write) {
    Q_ASSERT(&flags == &flags_);
    MailServerSaved result;
    const auto notSaved = [&](const QString& why) {
        result.saved = false;
        result.text = texts_.text(mail_text::kSettingsNotSaved).arg(why);
        return result;
    };
    if (!server.host.isEmpty())
        if (const MailProblem problem = CheckServer(server); problem != MailProblem::None)
            return notSaved(ProblemText(problem, texts_));

    QStringList remarks;
    // The new password goes into the store before anything else changes, so
    // a store that fails leaves the settings as they were.
    if (!password.isEmpty() && !server.user.isEmpty()) {
        QString error;
        switch (keepPassword(MailPasswordKey(server.user, server.host), password, &error)) {
            case SecretStore::Status::Ok:
            case SecretStore::Status::NotFound:
                break;
            case SecretStore::Status::NoStore:
                result.sessionOnly = true;
                remarks << texts_.text(mail_text::kNoSecretStore);
                break;
            case SecretStore::Status::Failed:
                return notSaved(texts_.text(mail_text::kStoreFailed).arg(error));
        }
    }

    const bool serverChanged = server.host != flags.SMTP || server.user != flags.SmtpUser;
    const bool changed = serverChanged || server.port != flags.SmtpPort ||
                         server.security != flags.SmtpSecurity || server.caFile != flags.SmtpCaFile;
    flags.SMTP = server.host;
    flags.SmtpPort = server.port;
    flags.SmtpSecurity = server.security;
    flags.SmtpUser = server.user;
    flags.SmtpCaFile = server.caFile;
    if (changed) flags.Dirty = 1;
    if (serverChanged && (password.isEmpty() || server.user.isEmpty())) {
        QString error;
        if (!loadPassword(&error)) remarks << texts_.text(mail_text::kStoreUnreadable).arg(error);
    }
    if (changed)
        if (const std::optional<QString> error = write()) return notSaved(*error);
    result.saved = true;
    result.text =
        (QStringList{texts_.text(mail_text::kSettingsSaved)} + remarks).join(QLatin1Char('\n'));
    return result;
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
