#pragma once

#include "common/monitor/MonitorRecords.h"
#include "common/platform/Clock.h"
#include "monitor/mail/MailDispatcher.h"
#include "monitor/mail/SecretStore.h"
#include "monitor/ui/logic/AlertContent.h"
#include "monitor/ui/logic/MonitorTexts.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace talvo::monitor {

// The alert's mail subject: the alert's own, or the panel's name for an
// alert that has none.
[[nodiscard]] QString AlertMailSubject(const AlertContent& alert);

// The alert's mails: one per destination whose body is not empty and whose
// address is set, from Source, with the alert's subject.
[[nodiscard]] std::vector<MailMessage> AlertMails(const AlertContent& alert,
                                                  const ProgramFlag& flags,
                                                  const MonitorTexts& texts);

// The line that names a mail's end for the operator: sent, or why not with
// the reply that refused it or the command the server left unanswered.
[[nodiscard]] QString MailReportText(const MailReport& report, const MonitorTexts& texts);

// What taking the mail server dialog's settings did.
struct MailServerSaved {
    bool saved = false;        // the settings are in use and written, the password kept
    QString text;              // for the operator: saved (with any remark), or why not
    bool sessionOnly = false;  // the password lasts only until the monitor ends
};

// The monitor's mail: the server settings of `flags`, the password from the
// secret store (or, without one, for this session only), and the sending
// worker. Failed alert mails come back as notices; nothing here blocks the
// polling tick.
class MailNotifier : public QObject {
    Q_OBJECT
public:
    // Writes the monitor's settings; the error when it could not.
    using SettingsWriter = std::function<std::optional<QString>()>;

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

    // The mail server dialog's OK. Checks `server` (an empty host is
    // allowed: mail stays off until one is set), keeps `password` when one
    // was typed for a user (empty: the kept one stays), puts the settings
    // into `flags` (the flags this notifier reads) and has `write` store
    // them when they changed. Nothing changes when the server is refused or
    // the store fails; `saved` is true only when everything asked for was
    // kept.
    [[nodiscard]] MailServerSaved saveServer(ProgramFlag& flags, const MailServer& server,
                                             const QString& password, const SettingsWriter& write);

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
    [[nodiscard]] SecretStore::Status keepPassword(const QString& key, const QString& password,
                                                   QString* error);

    const ProgramFlag& flags_;
    const MonitorTexts& texts_;
    SecretStore& store_;
    MailDispatcher dispatcher_;
    QString password_;
    QString passwordKey_;  // whose password password_ is
    bool sessionOnly_ = false;
};

}  // namespace talvo::monitor
