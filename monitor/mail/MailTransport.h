#pragma once

#include "monitor/mail/MailMessage.h"

#include <QByteArray>
#include <QString>

#include <chrono>

namespace talvo::monitor {

// How one attempt to hand a mail to the server ended.
enum class SendOutcome {
    Sent,
    Transient,  // worth another attempt: a 4xx reply, no connection, a broken line
    Permanent,  // the same attempt would fail again: 5xx, certificate, login
};

struct SendResult {
    SendOutcome outcome = SendOutcome::Permanent;
    // The reply that decided the attempt: on failure the first refusal of
    // the dialogue (never the QUIT that follows it), 0 without one.
    int replyCode = 0;
    QString answer{};  // that reply's text, else why there was none
    // The server went silent and the time limit ended the attempt.
    bool timedOut = false;
    QString unanswered{};                 // the command left without reply; empty: the greeting
    std::chrono::milliseconds waited{0};  // till the time limit ended it
};

// Hands one composed mail to the server for one recipient. Called from
// several threads at once, one mail per thread.
class MailTransport {
public:
    virtual ~MailTransport() = default;
    [[nodiscard]] virtual SendResult send(const MailServer& server, const QString& password,
                                          const QString& from, const QString& to,
                                          const QByteArray& mail) = 0;
    // Ends every send on its way as soon as it can, and every later one at
    // once: called from another thread when the monitor ends.
    virtual void cancel() {}
};

}  // namespace talvo::monitor
