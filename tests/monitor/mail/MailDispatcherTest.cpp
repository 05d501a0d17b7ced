#include "monitor/mail/CurlMailTransport.h"
#include "monitor/mail/MailDispatcher.h"
#include "tests/monitor/mail/LocalSmtpServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <deque>
#include <mutex>

namespace talvo::monitor {
namespace {

using namespace std::chrono_literals;

QCoreApplication& App() {
    static int argc = 1;
    static char name[] = "test_monitor_mail";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Answers from a script, and records what it was asked to send.
class ScriptedTransport final : public MailTransport {
public:
    SendResult send(const MailServer&, const QString& password, const QString& from,
                    const QString& to, const QByteArray& mail) override {
        const std::lock_guard lock(mutex);
        calls.push_back({password, from, to, mail});
        if (answers.empty()) return {SendOutcome::Sent, 250, QStringLiteral("250 OK")};
        SendResult answer = answers.front();
        answers.pop_front();
        return answer;
    }
    struct Call {
        QString password, from, to;
        QByteArray mail;
    };
    std::mutex mutex;
    std::deque<SendResult> answers;
    std::vector<Call> calls;
};

class MailDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        dispatcher_ = std::make_unique<MailDispatcher>(transport_, clock_);
        QObject::connect(dispatcher_.get(), &MailDispatcher::reported,
                         [this](const MailReport& report) { reports_.push_back(report); });
    }

    // Real time, bounded: the worker is a real thread.
    bool waitForReports(std::size_t count, int timeoutMs = 20000) {
        QElapsedTimer timer;
        timer.start();
        while (reports_.size() < count && timer.elapsed() < timeoutMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return reports_.size() >= count;
    }

    static MailJob Job(QString to = QStringLiteral("guard@example.org")) {
        return {{QStringLiteral("mail.example.org"), 25, MailSecurity::None, {}, {}},
                {},
                {QStringLiteral("monitor@example.org"),
                 {},
                 std::move(to),
                 QStringLiteral("Warehouse"),
                 {QStringLiteral("Zone alarm 2:")}},
                false};
    }

    VirtualClock clock_;
    std::shared_ptr<ScriptedTransport> transport_ = std::make_shared<ScriptedTransport>();
    std::unique_ptr<MailDispatcher> dispatcher_;
    std::vector<MailReport> reports_;
};

TEST_F(MailDispatcherTest, TransientFailuresAreRetriedWithBackoffUntilSent) {
    transport_->answers = {{SendOutcome::Transient, 451, QStringLiteral("451 busy")},
                           {SendOutcome::Transient, 0, QStringLiteral("Couldn't connect")},
                           {SendOutcome::Sent, 250, QStringLiteral("250 OK")}};
    dispatcher_->post(Job());
    ASSERT_TRUE(waitForReports(1));
    EXPECT_TRUE(reports_[0].sent);
    EXPECT_EQ(reports_[0].attempts, 3);
    EXPECT_EQ(clock_.totalSlept(), 35s) << "5 s, then 30 s";
    // Every attempt sends the same message.
    ASSERT_EQ(transport_->calls.size(), 3u);
    EXPECT_EQ(transport_->calls[0].mail, transport_->calls[2].mail);
    EXPECT_TRUE(dispatcher_->idle());
}

TEST_F(MailDispatcherTest, APermanentFailureIsReportedWithTheServerAnswerAtOnce) {
    transport_->answers = {
        {SendOutcome::Permanent, 550, QStringLiteral("550 5.1.1 No such mailbox")}};
    dispatcher_->post(Job());
    dispatcher_->post(Job(QStringLiteral("second@example.org")));
    ASSERT_TRUE(waitForReports(2));
    EXPECT_FALSE(reports_[0].sent);
    EXPECT_EQ(reports_[0].attempts, 1);
    EXPECT_EQ(reports_[0].replyCode, 550);
    EXPECT_EQ(reports_[0].answer, QStringLiteral("550 5.1.1 No such mailbox"));
    EXPECT_TRUE(reports_[1].sent) << "the next mail is still tried";
    EXPECT_EQ(reports_[1].recipient, QStringLiteral("second@example.org"));
    EXPECT_EQ(clock_.totalSlept(), 0ms);
}

TEST_F(MailDispatcherTest, GivesUpAfterTheLastAttempt) {
    for (int i = 0; i < 6; ++i)
        transport_->answers.push_back({SendOutcome::Transient, 421, QStringLiteral("421 closing")});
    dispatcher_->post(Job());
    ASSERT_TRUE(waitForReports(1));
    EXPECT_FALSE(reports_[0].sent);
    EXPECT_EQ(reports_[0].attempts, 4);
    EXPECT_EQ(reports_[0].answer, QStringLiteral("421 closing"));
    EXPECT_EQ(clock_.totalSlept(), 155s);
}

TEST_F(MailDispatcherTest, AnInjectedRecipientNeverReachesTheServer) {
    dispatcher_->post(Job(QStringLiteral("guard@example.org\r\nRCPT TO:<x@evil.org>")));
    ASSERT_TRUE(waitForReports(1));
    EXPECT_FALSE(reports_[0].sent);
    EXPECT_EQ(reports_[0].problem, MailProblem::BadRecipient);
    EXPECT_EQ(reports_[0].attempts, 0);
    EXPECT_TRUE(transport_->calls.empty());
}

// libcurl against a real SMTP server on this machine.
class CurlTransportTest : public ::testing::Test {
protected:
    void SetUp() override { App(); }

    SendResult sendTo(const MailServer& server, const QString& password) {
        const MailMessage message{QStringLiteral("monitor@example.org"),
                                  QStringLiteral("Monitor"),
                                  QStringLiteral("guard@example.org"),
                                  QStringLiteral("Magazzino più"),
                                  {QStringLiteral("Zone alarm 2:"), QStringLiteral("Call 115")}};
        return CurlMailTransport(5s, 20s).send(
            server, password, message.from, message.to,
            ComposeMail(message, QDateTime::currentDateTime(), QStringLiteral("id")));
    }

    test::LocalSmtpServer server_;
};

TEST_F(CurlTransportTest, StartTlsWithLoginDeliversTheMail) {
    QString error;
    ASSERT_TRUE(
        server_.start({true, QStringLiteral("alerts"), QStringLiteral("pa55 word"), 0}, &error))
        << error.toStdString();
    const MailServer server{QStringLiteral("127.0.0.1"), server_.port(), MailSecurity::StartTls,
                            QStringLiteral("alerts"), server_.caFile()};
    const SendResult result = sendTo(server, QStringLiteral("pa55 word"));
    EXPECT_EQ(result.outcome, SendOutcome::Sent) << result.answer.toStdString();
    ASSERT_EQ(server_.mails().size(), 1u);
    const QByteArray mail = server_.mails()[0];
    EXPECT_EQ(test::MailHeader(mail, "X-Envelope-To"), QByteArray("guard@example.org"));
    EXPECT_EQ(test::MailBodyText(mail), QStringLiteral("Zone alarm 2:\r\nCall 115\r\n"));

    // A wrong password is a permanent failure named by the server.
    const SendResult refused = sendTo(server, QStringLiteral("wrong"));
    EXPECT_EQ(refused.outcome, SendOutcome::Permanent);
    EXPECT_EQ(refused.replyCode, 535);
    EXPECT_TRUE(refused.answer.startsWith(QStringLiteral("535"))) << refused.answer.toStdString();
    EXPECT_EQ(server_.mails().size(), 1u);
}

TEST_F(CurlTransportTest, AnUntrustedCertificateIsRefused) {
    QString error;
    ASSERT_TRUE(server_.start({true, {}, {}, 0}, &error)) << error.toStdString();
    // The system's authorities do not know the test certificate.
    const MailServer server{
        QStringLiteral("127.0.0.1"), server_.port(), MailSecurity::StartTls, {}, {}};
    const SendResult result = sendTo(server, {});
    EXPECT_EQ(result.outcome, SendOutcome::Permanent) << result.answer.toStdString();
    EXPECT_TRUE(server_.mails().empty());
}

TEST_F(CurlTransportTest, ABusyServerIsATransientFailure) {
    QString error;
    ASSERT_TRUE(server_.start({false, {}, {}, 1}, &error)) << error.toStdString();
    const MailServer server{
        QStringLiteral("127.0.0.1"), server_.port(), MailSecurity::None, {}, {}};
    const SendResult busy = sendTo(server, {});
    EXPECT_EQ(busy.outcome, SendOutcome::Transient);
    EXPECT_EQ(busy.replyCode, 451);
    EXPECT_TRUE(busy.answer.contains(QStringLiteral("try again later")));
    EXPECT_EQ(sendTo(server, {}).outcome, SendOutcome::Sent);
    EXPECT_EQ(server_.mails().size(), 1u);
}

TEST_F(CurlTransportTest, NoServerIsATransientFailure) {
    const MailServer server{QStringLiteral("127.0.0.1"), 1, MailSecurity::None, {}, {}};
    const SendResult result = sendTo(server, {});
    EXPECT_EQ(result.outcome, SendOutcome::Transient);
    EXPECT_FALSE(result.answer.isEmpty());
}

TEST(MailDispatcherEnd, EndingDoesNotWaitForAServerThatNeverAnswers) {
    App();
    // A socket that listens but never greets: the connection is made and
    // the client waits for the banner.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    SystemClock clock;
    auto dispatcher =
        std::make_unique<MailDispatcher>(std::make_shared<CurlMailTransport>(5s, 120s), clock);
    dispatcher->post(
        {{QStringLiteral("127.0.0.1"), ntohs(address.sin_port), MailSecurity::None, {}, {}},
         {},
         {QStringLiteral("monitor@example.org"),
          {},
          QStringLiteral("g@example.org"),
          QStringLiteral("Warehouse"),
          {QStringLiteral("Zone alarm 1:")}},
         false});
    while (dispatcher->idle()) QThread::msleep(10);
    QThread::msleep(300);  // the send is on its way
    QElapsedTimer timer;
    timer.start();
    dispatcher.reset();
    EXPECT_LT(timer.elapsed(), 5000) << "not the transfer's 120 s time-out";
    ::close(listener);
}

}  // namespace
}  // namespace talvo::monitor
