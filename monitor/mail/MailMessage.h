#pragma once

#include "common/monitor/MonitorRecords.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace talvo::monitor {

// Where alert mails go out: the Options of TalvoState.INI. The password is
// never part of it; it comes from the secret store.
struct MailServer {
    QString host;
    int port = kDefaultSmtpPort;
    MailSecurity security = MailSecurity::None;
    QString user;
    QString caFile;  // empty: the system's certificate authorities
};

[[nodiscard]] MailServer MailServerOf(const ProgramFlag& flags);

// One mail to one recipient.
struct MailMessage {
    QString from;
    QString fromName;  // optional display name of the sender
    QString to;
    QString subject;
    QStringList body;
};

// Why a mail cannot be sent as it stands; checked before any connection.
enum class MailProblem {
    None,
    BadServerName,
    BadPort,
    BadSender,
    BadRecipient,
    LineBreak,        // CR or LF in the subject or a name
    PasswordInClear,  // a user name on a connection without encryption
};

// One bare address (local@domain), nothing around it: no display name, no
// list, no line break.
[[nodiscard]] bool IsMailAddress(const QString& address);
[[nodiscard]] bool HasLineBreak(const QString& text);
// A host name or an IP address, nothing that could change the URL around it.
[[nodiscard]] bool IsServerName(const QString& host);

[[nodiscard]] MailProblem CheckServer(const MailServer& server);
[[nodiscard]] MailProblem CheckMessage(const MailMessage& message);

// A header's value. Printable ASCII stays as it is, folded at its spaces so
// that lines keep within 78 characters where the words allow; anything else,
// and a word too long for a 998-character line, becomes RFC 2047 encoded
// words (UTF-8, base64) of at most 75 characters, one per line. `used`: the
// characters before the value on its first line ("Subject: ").
[[nodiscard]] QByteArray EncodeHeaderText(const QString& text, qsizetype used = 0);

// The whole message as it travels after DATA: headers, then the body as
// UTF-8 in base64 lines, CRLF line ends. Only for a message CheckMessage
// accepted.
[[nodiscard]] QByteArray ComposeMail(const MailMessage& message, const QDateTime& date,
                                     const QString& messageId);

}  // namespace talvo::monitor
