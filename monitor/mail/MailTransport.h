#pragma once

#include "monitor/mail/MailMessage.h"

#include <QByteArray>
#include <QString>

namespace talvo::monitor {

// How one attempt to hand a mail to the server ended.
enum class SendOutcome {
    Sent,
    Transient,  // worth another attempt: a 4xx reply, no connection, a broken line
    Permanent,  // the same attempt would fail again: 5xx, certificate, login
};

struct SendResult {
    SendOutcome outcome = SendOutcome::Permanent;
    int replyCode = 0;  // the server's last reply code, 0 without one
    QString answer;     // the server's last reply line, else why there was none
};

// Hands one composed mail to the server for one recipient.
class MailTransport {
public:
    virtual ~MailTransport() = default;
    [[nodiscard]] virtual SendResult send(const MailServer& server, const QString& password,
                                          const QString& from, const QString& to,
                                          const QByteArray& mail) = 0;
    // Ends a send on its way as soon as it can, and every later one at once:
    // called from another thread when the monitor ends.
    virtual void cancel() {}
};

}  // namespace talvo::monitor
