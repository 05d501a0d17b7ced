#include "monitor/mail/MailMessage.h"

#include <QLocale>
#include <QRegularExpression>

#include <cstdlib>
#include <optional>

namespace talvo::monitor {

namespace {

// Base64 of up to 45 bytes is 60 characters; with "=?UTF-8?B?" and "?=" a
// word stays within the 75 characters RFC 2047 allows.
constexpr qsizetype kWordBytes = 45;
constexpr qsizetype kBodyLineChars = 76;
// RFC 5322: lines should stay within 78 characters and must within 998.
constexpr qsizetype kFoldAt = 78;
constexpr qsizetype kMaxLine = 998;

bool IsPlainHeaderText(const QString& text) {
    if (text.contains(QStringLiteral("=?"))) return false;
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E) return false;
    return true;
}

bool IsUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Plain text folded before spaces, as RFC 5322 allows, so that lines stay
// within kFoldAt where the words allow it. A fold goes only before a space
// that a visible character follows, so no line is only blanks. Nothing when
// a word is too long for any line.
std::optional<QByteArray> FoldPlain(const QByteArray& text, qsizetype used) {
    QByteArray folded;
    qsizetype line = used;
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype next = at + 1;
        while (next < text.size() &&
               !(text[next] == ' ' && next + 1 < text.size() && text[next + 1] != ' '))
            ++next;
        const qsizetype length = next - at;
        if (at > 0 && line + length > kFoldAt) {
            folded += "\r\n";
            line = 0;
        }
        if (line + length > kMaxLine) return std::nullopt;
        folded += text.mid(at, length);
        line += length;
        at = next;
    }
    return folded;
}

QByteArray DomainOf(const QString& address) {
    return address.mid(address.lastIndexOf(QLatin1Char('@')) + 1).toLatin1();
}

}  // namespace

MailServer MailServerOf(const ProgramFlag& flags) {
    return {flags.SMTP.trimmed(), flags.SmtpPort, flags.SmtpSecurity, flags.SmtpUser,
            flags.SmtpCaFile};
}

bool HasLineBreak(const QString& text) {
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

bool IsMailAddress(const QString& address) {
    // The dot-atom form only: what installers type, and nothing the SMTP
    // dialogue or a header could read as more than one address.
    static const QRegularExpression form(QStringLiteral(
        R"(\A[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*)"
        R"(@[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?(\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*\z)"));
    return address.size() <= 254 && address.indexOf(QLatin1Char('@')) <= 64 &&
           form.match(address).hasMatch();
}

bool IsServerName(const QString& host) {
    static const QRegularExpression name(QStringLiteral(
        R"(\A([A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)(\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*\z)"));
    static const QRegularExpression ipv6(QStringLiteral(R"(\A\[[0-9A-Fa-f:.]+\]\z)"));
    return host.size() <= 253 && (name.match(host).hasMatch() || ipv6.match(host).hasMatch());
}

MailProblem CheckServer(const MailServer& server) {
    if (!IsServerName(server.host)) return MailProblem::BadServerName;
    if (server.port < 1 || server.port > 65535) return MailProblem::BadPort;
    if (HasLineBreak(server.user) || HasLineBreak(server.caFile)) return MailProblem::LineBreak;
    if (!server.user.isEmpty() && server.security == MailSecurity::None)
        return MailProblem::PasswordInClear;
    return MailProblem::None;
}

MailProblem CheckMessage(const MailMessage& message) {
    if (!IsMailAddress(message.from)) return MailProblem::BadSender;
    if (!IsMailAddress(message.to)) return MailProblem::BadRecipient;
    if (HasLineBreak(message.subject) || HasLineBreak(message.fromName))
        return MailProblem::LineBreak;
    return MailProblem::None;
}

QByteArray EncodeHeaderText(const QString& text, qsizetype used) {
    if (IsPlainHeaderText(text))
        if (const auto folded = FoldPlain(text.toLatin1(), used)) return *folded;
    const QByteArray utf8 = text.toUtf8();
    QByteArrayList words;
    qsizetype at = 0;
    while (at < utf8.size()) {
        qsizetype end = std::min(at + kWordBytes, utf8.size());
        // A character never spans two words.
        while (end < utf8.size() && end > at && IsUtf8Continuation(utf8[end])) --end;
        words.append("=?UTF-8?B?" + utf8.mid(at, end - at).toBase64() + "?=");
        at = end;
    }
    return words.join("\r\n ");
}

QByteArray ComposeMail(const MailMessage& message, const QDateTime& date,
                       const QString& messageId) {
    QByteArray mail;
    const auto header = [&mail](const char* name, const QByteArray& value) {
        mail += name;
        mail += ": ";
        mail += value;
        mail += "\r\n";
    };
    const int offset = date.offsetFromUtc() / 60;
    header("Date", (QLocale::c().toString(date, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")) +
                    (offset < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
                    QStringLiteral("%1%2")
                        .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
                        .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0')))
                       .toLatin1());
    const QByteArray from = message.from.toLatin1();
    if (message.fromName.isEmpty()) {
        header("From", from);
    } else {
        const QByteArray name = EncodeHeaderText(message.fromName, 6);
        // The address goes on a line of its own when it would make the
        // name's last line long.
        const qsizetype lastLine =
            name.size() - (name.lastIndexOf('\n') + 1) + (name.contains('\n') ? 0 : 6);
        header("From",
               name + (lastLine + from.size() + 3 > kFoldAt ? "\r\n <" : " <") + from + ">");
    }
    header("To", message.to.toLatin1());
    header("Subject", EncodeHeaderText(message.subject, 9));
    header("Message-ID", "<" + messageId.toLatin1() + "@" + DomainOf(message.from) + ">");
    header("MIME-Version", "1.0");
    header("Content-Type", "text/plain; charset=UTF-8");
    header("Content-Transfer-Encoding", "base64");
    mail += "\r\n";
    const QByteArray body =
        (message.body.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8().toBase64();
    for (qsizetype at = 0; at < body.size(); at += kBodyLineChars)
        mail += body.mid(at, kBodyLineChars) + "\r\n";
    return mail;
}

}  // namespace talvo::monitor
