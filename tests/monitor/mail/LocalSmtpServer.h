#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

namespace talvo::test {

// The demo's mail sink (aiosmtpd) on a local port, for tests that need a
// real SMTP dialogue. With TLS, a throw-away certificate for 127.0.0.1 and
// localhost is made with openssl first. startTroubled() runs a server in
// trouble instead, which keeps no mail.
class LocalSmtpServer {
public:
    struct Options {
        bool tls = false;  // STARTTLS required
        QString user;      // login required when set
        QString password;
        int failFirst = 0;  // mails answered with 451 first
    };

    LocalSmtpServer() = default;
    ~LocalSmtpServer();
    LocalSmtpServer(const LocalSmtpServer&) = delete;
    LocalSmtpServer& operator=(const LocalSmtpServer&) = delete;

    enum class Trouble {
        Busy,  // every recipient refused with "450 4.2.1 Mailbox busy"
        Hang,  // greets and takes the mail, never answers its end
    };

    // False, with `error` set, when python3 with aiosmtpd or openssl is missing.
    bool start(const Options& options, QString* error);
    bool startTroubled(Trouble trouble, QString* error);
    [[nodiscard]] int port() const { return port_; }
    [[nodiscard]] QString caFile() const;
    // The mails kept so far, in arrival order, each as received.
    [[nodiscard]] std::vector<QByteArray> mails() const;
    // Waits (real time, bounded) until `count` mails arrived.
    bool waitForMails(std::size_t count, int timeoutMs = 15000) const;

private:
    bool launch(const QStringList& args, QString* error);

    QTemporaryDir dir_;
    QProcess process_;
    int port_ = 0;
};

// The decoded body of a mail in base64 (the monitor's form).
[[nodiscard]] QString MailBodyText(const QByteArray& mail);
// The value of one header (first occurrence), unfolded.
[[nodiscard]] QByteArray MailHeader(const QByteArray& mail, const QByteArray& name);

}  // namespace talvo::test
