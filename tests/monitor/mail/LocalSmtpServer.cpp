#include "tests/monitor/mail/LocalSmtpServer.h"

#include "tests/support/TestFolders.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace talvo::test {

namespace {

QString Python() {
    // The system's interpreter holds the Debian aiosmtpd.
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3"))
               ? QStringLiteral("/usr/bin/python3")
               : QStringLiteral("python3");
}

}  // namespace

LocalSmtpServer::~LocalSmtpServer() {
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(5000)) process_.kill();
        process_.waitForFinished(2000);
    }
}

QString LocalSmtpServer::caFile() const { return dir_.filePath(QStringLiteral("cert.pem")); }

bool LocalSmtpServer::start(const Options& options, QString* error) {
    QStringList args{QDir(ResourcesFolder()).filePath(QStringLiteral("demo/mail-sink.py")),
                     QStringLiteral("--folder"), dir_.filePath(QStringLiteral("box"))};
    if (options.tls) {
        QProcess openssl;
        openssl.start(
            QStringLiteral("openssl"),
            {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
             QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
             QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
             QStringLiteral("-keyout"), dir_.filePath(QStringLiteral("key.pem")),
             QStringLiteral("-out"), caFile(), QStringLiteral("-days"), QStringLiteral("1"),
             QStringLiteral("-subj"), QStringLiteral("/CN=localhost"), QStringLiteral("-addext"),
             QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1")});
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
            *error = QStringLiteral("openssl could not make a certificate: ") +
                     QString::fromLocal8Bit(openssl.readAllStandardError());
            return false;
        }
        args << QStringLiteral("--cert") << caFile() << QStringLiteral("--key")
             << dir_.filePath(QStringLiteral("key.pem"));
    }
    if (!options.user.isEmpty())
        args << QStringLiteral("--user") << options.user << QStringLiteral("--password")
             << options.password;
    if (options.failFirst > 0)
        args << QStringLiteral("--fail-first") << QString::number(options.failFirst);
    return launch(args, error);
}

bool LocalSmtpServer::startTroubled(Trouble trouble, QString* error) {
    return launch({QStringLiteral(TALVO_MAIL_TEST_DIR "/troubled-smtp.py"),
                   trouble == Trouble::Busy ? QStringLiteral("--busy") : QStringLiteral("--hang")},
                  error);
}

bool LocalSmtpServer::launch(const QStringList& args, QString* error) {
    process_.start(Python(), args);
    QElapsedTimer timer;
    timer.start();
    QByteArray out;
    while (!out.contains('\n') && timer.elapsed() < 20000 &&
           process_.state() != QProcess::NotRunning) {
        process_.waitForReadyRead(200);
        out += process_.readAllStandardOutput();
    }
    if (!out.startsWith("port ")) {
        *error = QStringLiteral("the mail server did not start: ") +
                 QString::fromLocal8Bit(process_.readAllStandardError());
        return false;
    }
    port_ = out.mid(5).trimmed().toInt();
    return port_ > 0;
}

std::vector<QByteArray> LocalSmtpServer::mails() const {
    std::vector<QByteArray> mails;
    for (int n = 1;; ++n) {
        QFile file(dir_.filePath(QStringLiteral("box/mail-%1.eml").arg(n)));
        if (!file.open(QIODevice::ReadOnly)) break;
        mails.push_back(file.readAll());
    }
    return mails;
}

bool LocalSmtpServer::waitForMails(std::size_t count, int timeoutMs) const {
    QElapsedTimer timer;
    timer.start();
    while (mails().size() < count) {
        if (timer.elapsed() > timeoutMs) return false;
        QThread::msleep(20);
    }
    return true;
}

QByteArray MailHeader(const QByteArray& mail, const QByteArray& name) {
    const QByteArray head = mail.left(mail.indexOf("\r\n\r\n"));
    const QByteArrayList lines = head.split('\n');
    QByteArray value;
    bool inside = false;
    for (QByteArray line : lines) {
        line = line.chopped(line.endsWith('\r') ? 1 : 0);
        if (inside && (line.startsWith(' ') || line.startsWith('\t'))) {
            value += line;
            continue;
        }
        if (inside) break;
        if (line.toLower().startsWith(name.toLower() + ':')) {
            value = line.mid(name.size() + 1).trimmed();
            inside = true;
        }
    }
    return value;
}

QString MailBodyText(const QByteArray& mail) {
    const qsizetype at = mail.indexOf("\r\n\r\n");
    QByteArray body = mail.mid(at + 4);
    body.replace("\r\n", "");
    return QString::fromUtf8(QByteArray::fromBase64(body));
}

}  // namespace talvo::test
