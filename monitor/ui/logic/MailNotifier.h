#pragma once

#include "common/platform/Clock.h"
#include "monitor/engine/MonitorRecords.h"
#include "monitor/mail/MailDispatcher.h"
#include "monitor/mail/SecretStore.h"
#include "monitor/ui/logic/AlertContent.h"
#include "monitor/ui/logic/MonitorTexts.h"

#include <QObject>

#include <memory>
#include <vector>

namespace talvo::monitor {

// The alert's mails: one per destination whose body is not empty and whose
// address is set, from Source, with the panel's name as subject.
[[nodiscard]] std::vector<MailMessage> AlertMails(const AlertContent& alert,
                                                  const ProgramFlag& flags,
                                                  const MonitorTexts& texts);

// The line that names a mail's end for the operator: sent, or why not with
// the server's answer.
[[nodiscard]] QString MailReportText(const MailReport& report, const MonitorTexts& texts);

// The monitor's mail: the server settings of `flags`, the password from the
// secret store (or, without one, for this session only), and the sending
// worker. Failed alert mails come back as notices; nothing here blocks the
// polling tick.
class MailNotifier : public QObject {
    Q_OBJECT
public:
    MailNotifier(const ProgramFlag& flags, const MonitorTexts& texts, SecretStore& store,
                 std::shared_ptr<MailTransport> transport, Clock& clock, QObject* parent = nullptr);

    // Reads the password of the configured user and server from the store.
    // False when the store could not be asked; `error` says why.
    bool loadPassword(QString* error = nullptr);
    // Keeps `password` for the configured user and server: in the store,
    // else (no store on this desktop) until the monitor ends. NoStore and
    // Failed carry their reason in `error`.
    [[nodiscard]] SecretStore::Status setPassword(const QString& password, QString* error);
    [[nodiscard]] bool sessionOnly() const { return sessionOnly_; }
    [[nodiscard]] bool hasPassword() const { return !password_.isEmpty(); }

    // Posts the alert's mails when SendMail is on; how many were posted.
    int sendAlert(const AlertContent& alert);
    // Posts a test mail to every destination that is set; how many.
    int sendTest();

    [[nodiscard]] MailDispatcher& dispatcher() { return dispatcher_; }

signals:
    // A failed alert mail, named for the operator.
    void notice(const QString& text);
    // The end of a test mail, sent or not.
    void testFinished(const QString& text, bool sent);

private:
    void post(const MailMessage& message, bool test);
    [[nodiscard]] QString passwordKey() const;

    const ProgramFlag& flags_;
    const MonitorTexts& texts_;
    SecretStore& store_;
    MailDispatcher dispatcher_;
    QString password_;
    QString passwordKey_;  // whose password password_ is
    bool sessionOnly_ = false;
};

}  // namespace talvo::monitor
