#include "monitor/mail/CurlMailTransport.h"
#include "monitor/mail/MailDispatcher.h"
#include "tests/monitor/mail/LocalSmtpServer.h"
#include "tests/monitor/mail/MailTestApp.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>

namespace talvo::monitor {
namespace {

using namespace std::chrono_literals;

QCoreApplication& App() { return test::MailTestApp(); }

// Answers from a script per recipient, records what it was asked to send,
// and holds the sends to a recipient in `held` until released: a server
// that takes its time.
class ScriptedTransport final : public MailTransport {
public:
    SendResult send(const MailServer&, const QString& password, const QString& from,
                    const QString& to, const QByteArray& mail) override {
        std::unique_lock lock(mutex_);
        calls_.push_back({password, from, to, mail});
        ++sending_;
        mostAtOnce_ = std::max(mostAtOnce_, sending_);
        changed_.notify_all();
        changed_.wait(lock, [&] { return cancelled_ || !held_.contains(to); });
        --sending_;
        std::deque<SendResult>& script = answers_[to];
        if (script.empty()) return {SendOutcome::Sent, 250, QStringLiteral("250 OK")};
        SendResult answer = script.front();
        script.pop_front();
        return answer;
    }
    void cancel() override {
        const std::lock_guard lock(mutex_);
        cancelled_ = true;
        changed_.notify_all();
    }

    struct Call {
        QString password, from, to;
        QByteArray mail;
    };
    void answer(const QString& to, std::deque<SendResult> script) {
        const std::lock_guard lock(mutex_);
        answers_[to] = std::move(script);
    }
    void hold(const QString& to) {
        const std::lock_guard lock(mutex_);
        held_.insert(to);
    }
    void release(const QString& to) {
        const std::lock_guard lock(mutex_);
        held_.erase(to);
        changed_.notify_all();
    }
    std::vector<Call> calls() {
        const std::lock_guard lock(mutex_);
        return calls_;
    }
    // Real time, bounded: the senders are real threads.
    bool waitUntilSending(int count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 20s, [&] { return sending_ >= count; });
    }
    int mostAtOnce() {
        const std::lock_guard lock(mutex_);
        return mostAtOnce_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<QString, std::deque<SendResult>> answers_;
    std::set<QString> held_;
    std::vector<Call> calls_;
    int sending_ = 0;
    int mostAtOnce_ = 0;
    bool cancelled_ = false;
};

// Runs the dispatcher's event loop (real time, bounded) until `done`.
bool Until(const std::function<bool()>& done, int timeoutMs = 20000) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// The reports of one dispatcher, and the attempts it told of, in order.
struct Recorder {
    explicit Recorder(MailDispatcher& dispatcher) {
        QObject::connect(&dispatcher, &MailDispatcher::reported,
                         [this](const MailReport& report) { reports.push_back(report); });
        QObject::connect(&dispatcher, &MailDispatcher::attemptEnded,
                         [this](const MailReport& report) { attempts.push_back(report); });
    }
    [[nodiscard]] std::vector<MailReport> reportsTo(const QString& recipient) const {
        std::vector<MailReport> found;
        for (const MailReport& report : reports)
            if (report.recipient == recipient) found.push_back(report);
        return found;
    }
    [[nodiscard]] int attemptsTo(const QString& recipient) const {
        return static_cast<int>(
            std::count_if(attempts.begin(), attempts.end(),
                          [&](const MailReport& report) { return report.recipient == recipient; }));
    }
    std::vector<MailReport> reports;
    std::vector<MailReport> attempts;
};

MailJob Job(QString to = QStringLiteral("guard@example.org"),
            QString subject = QStringLiteral("Warehouse")) {
    return {{QStringLiteral("mail.example.org"), 25, MailSecurity::None, {}, {}},
            {},
            {QStringLiteral("monitor@example.org"),
             {},
             std::move(to),
             std::move(subject),
             {QStringLiteral("Zone alarm 2:")}},
            false};
}

class MailDispatcherTest : public ::testing::Test {
protected:
    // Moves the virtual clock to each waiting retry in turn until `done`.
    bool runRetriesUntil(const std::function<bool()>& done) {
        return Until([&] {
            if (const auto next = dispatcher_->nextRetryAt()) {
                if (*next > clock_.now())
                    clock_.advance(
                        std::chrono::duration_cast<Clock::Duration>(*next - clock_.now()));
                dispatcher_->startDueAttempts();
            }
            return done();
        });
    }
    bool runRetriesToEnd() {
        return runRetriesUntil([this] { return dispatcher_->idle(); });
    }

    // After the start, on the virtual clock.
    std::vector<Clock::Duration> Offsets(const MailReport& report) const {
        std::vector<Clock::Duration> offsets;
        for (const Clock::TimePoint at : report.attemptsAt)
            offsets.push_back(std::chrono::duration_cast<Clock::Duration>(at - start_));
        return offsets;
    }

    QCoreApplication& app_ = App();
    VirtualClock clock_;
    const Clock::TimePoint start_ = clock_.now();
    std::shared_ptr<ScriptedTransport> transport_ = std::make_shared<ScriptedTransport>();
    std::unique_ptr<MailDispatcher> dispatcher_ =
        std::make_unique<MailDispatcher>(transport_, clock_);
    Recorder recorder_{*dispatcher_};
    const std::vector<MailReport>& reports_ = recorder_.reports;
};

TEST_F(MailDispatcherTest, TransientFailuresAreRetriedWithBackoffUntilSent) {
    transport_->answer(QStringLiteral("guard@example.org"),
                       {{SendOutcome::Transient, 451, QStringLiteral("451 busy")},
                        {SendOutcome::Transient, 0, QStringLiteral("Couldn't connect")},
                        {SendOutcome::Sent, 250, QStringLiteral("250 OK")}});
    dispatcher_->post(Job());
    ASSERT_TRUE(runRetriesToEnd());
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_TRUE(reports_[0].sent);
    EXPECT_EQ(reports_[0].attempts, 3);
    EXPECT_EQ(Offsets(reports_[0]), (std::vector<Clock::Duration>{0s, 5s, 35s}))
        << "5 s, then 30 s";
    // Every attempt sends the same message.
    const auto calls = transport_->calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].mail, calls[2].mail);
    EXPECT_EQ(recorder_.attempts.size(), 3u);
}

TEST_F(MailDispatcherTest, APermanentFailureIsReportedWithTheServerAnswerAtOnce) {
    transport_->answer(
        QStringLiteral("guard@example.org"),
        {{SendOutcome::Permanent, 550, QStringLiteral("550 5.1.1 No such mailbox")}});
    dispatcher_->post(Job());
    dispatcher_->post(Job(QStringLiteral("second@example.org")));
    ASSERT_TRUE(Until([this] { return dispatcher_->idle(); }));
    const auto refused = recorder_.reportsTo(QStringLiteral("guard@example.org"));
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_FALSE(refused[0].sent);
    EXPECT_EQ(refused[0].attempts, 1);
    EXPECT_EQ(refused[0].replyCode, 550);
    EXPECT_EQ(refused[0].answer, QStringLiteral("550 5.1.1 No such mailbox"));
    const auto next = recorder_.reportsTo(QStringLiteral("second@example.org"));
    ASSERT_EQ(next.size(), 1u);
    EXPECT_TRUE(next[0].sent) << "the next mail is still tried";
    EXPECT_EQ(clock_.elapsed(), 0ms);
}

TEST_F(MailDispatcherTest, GivesUpAfterTheLastAttempt) {
    transport_->answer(
        QStringLiteral("guard@example.org"),
        std::deque<SendResult>(6, {SendOutcome::Transient, 421, QStringLiteral("421 closing")}));
    dispatcher_->post(Job());
    ASSERT_TRUE(runRetriesToEnd());
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_FALSE(reports_[0].sent);
    EXPECT_EQ(reports_[0].attempts, 4);
    EXPECT_EQ(reports_[0].answer, QStringLiteral("421 closing"));
    EXPECT_EQ(Offsets(reports_[0]), (std::vector<Clock::Duration>{0s, 5s, 35s, 155s}));
}

TEST_F(MailDispatcherTest, AnInjectedRecipientNeverReachesTheServer) {
    dispatcher_->post(Job(QStringLiteral("guard@example.org\r\nRCPT TO:<x@evil.org>")));
    EXPECT_FALSE(dispatcher_->idle());
    ASSERT_TRUE(Until([this] { return dispatcher_->idle(); }));
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_FALSE(reports_[0].sent);
    EXPECT_EQ(reports_[0].problem, MailProblem::BadRecipient);
    EXPECT_EQ(reports_[0].attempts, 0);
    EXPECT_TRUE(transport_->calls().empty());
}

TEST_F(MailDispatcherTest, ARecipientThatWaitsDelaysOnlyItsOwnMails) {
    const QString hanging = QStringLiteral("hanging@example.org");
    const QString busy = QStringLiteral("busy@example.org");
    const QString healthy = QStringLiteral("healthy@example.org");
    transport_->hold(hanging);
    transport_->answer(busy, std::deque<SendResult>(4, {SendOutcome::Transient, 450,
                                                        QStringLiteral("450 4.2.1 Mailbox busy")}));
    // Posted last, as the old single worker would have sent it last.
    dispatcher_->post(Job(hanging, QStringLiteral("first")));
    dispatcher_->post(Job(busy));
    dispatcher_->post(Job(healthy));
    dispatcher_->post(Job(hanging, QStringLiteral("second")));

    // The healthy mail is sent at once, while the other two still wait.
    ASSERT_TRUE(Until([&] { return !reports_.empty(); }));
    EXPECT_EQ(reports_[0].recipient, healthy);
    EXPECT_TRUE(reports_[0].sent);
    EXPECT_EQ(Offsets(reports_[0]), std::vector<Clock::Duration>{0s});

    // A healthy mail posted while the busy one waits for its retry does not
    // wait for that retry either.
    ASSERT_TRUE(Until([&] { return recorder_.attemptsTo(busy) == 1; }));
    clock_.advance(3s);
    dispatcher_->post(Job(healthy));
    ASSERT_TRUE(Until([&] { return recorder_.reportsTo(healthy).size() == 2; }));
    EXPECT_EQ(Offsets(recorder_.reportsTo(healthy)[1]), std::vector<Clock::Duration>{3s});

    // Nor do the busy one's retries wait for the hanging one, which keeps
    // its second mail behind the first.
    ASSERT_TRUE(runRetriesUntil([&] { return !recorder_.reportsTo(busy).empty(); }));
    const MailReport gaveUp = recorder_.reportsTo(busy)[0];
    EXPECT_FALSE(gaveUp.sent);
    EXPECT_EQ(gaveUp.replyCode, 450);
    EXPECT_EQ(Offsets(gaveUp), (std::vector<Clock::Duration>{0s, 5s, 35s, 155s}));
    EXPECT_TRUE(recorder_.reportsTo(hanging).empty());
    const auto calls = transport_->calls();
    EXPECT_EQ(
        std::count_if(calls.begin(), calls.end(),
                      [&](const ScriptedTransport::Call& call) { return call.to == hanging; }),
        1);

    transport_->release(hanging);
    ASSERT_TRUE(Until([this] { return dispatcher_->idle(); }));
    const auto hangingReports = recorder_.reportsTo(hanging);
    ASSERT_EQ(hangingReports.size(), 2u);
    EXPECT_TRUE(hangingReports[0].sent);
    EXPECT_TRUE(hangingReports[1].sent);
    std::vector<QByteArray> hangingMails;
    for (const ScriptedTransport::Call& call : transport_->calls())
        if (call.to == hanging) hangingMails.push_back(test::MailHeader(call.mail, "Subject"));
    EXPECT_EQ(hangingMails, (std::vector<QByteArray>{"first", "second"})) << "in the order posted";
}

TEST_F(MailDispatcherTest, SendsRunSideBySideUpToTheBound) {
    constexpr int kRecipients = MailDispatcher::kParallelSends + 2;
    for (int i = 0; i < kRecipients; ++i) {
        const QString to = QStringLiteral("guard%1@example.org").arg(i);
        transport_->hold(to);
        dispatcher_->post(Job(to));
    }
    ASSERT_TRUE(transport_->waitUntilSending(MailDispatcher::kParallelSends));
    for (int i = 0; i < kRecipients; ++i)
        transport_->release(QStringLiteral("guard%1@example.org").arg(i));
    ASSERT_TRUE(Until([this] { return dispatcher_->idle(); }));
    EXPECT_EQ(reports_.size(), static_cast<std::size_t>(kRecipients));
    EXPECT_EQ(transport_->mostAtOnce(), MailDispatcher::kParallelSends);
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

TEST_F(CurlTransportTest, ARefusalIsNamedByItsReplyNotByTheQuitThatFollows) {
    QString error;
    ASSERT_TRUE(server_.startTroubled(test::LocalSmtpServer::Trouble::Busy, &error))
        << error.toStdString();
    const MailServer server{
        QStringLiteral("127.0.0.1"), server_.port(), MailSecurity::None, {}, {}};
    const SendResult busy = sendTo(server, {});
    EXPECT_EQ(busy.outcome, SendOutcome::Transient);
    EXPECT_EQ(busy.replyCode, 450);
    EXPECT_EQ(busy.answer, QStringLiteral("450 4.2.1 Mailbox busy"));
    EXPECT_FALSE(busy.timedOut);
}

TEST_F(CurlTransportTest, AHangingServerEndsAtTheTimeLimitNamingTheUnansweredCommand) {
    QString error;
    ASSERT_TRUE(server_.startTroubled(test::LocalSmtpServer::Trouble::Hang, &error))
        << error.toStdString();
    const MailServer server{
        QStringLiteral("127.0.0.1"), server_.port(), MailSecurity::None, {}, {}};
    const MailMessage message{QStringLiteral("monitor@example.org"),
                              {},
                              QStringLiteral("guard@example.org"),
                              QStringLiteral("Warehouse"),
                              {QStringLiteral("Zone alarm 2:")}};
    const SendResult silent = CurlMailTransport(1s, 1s).send(
        server, {}, message.from, message.to,
        ComposeMail(message, QDateTime::currentDateTime(), QStringLiteral("id")));
    EXPECT_EQ(silent.outcome, SendOutcome::Transient);
    EXPECT_TRUE(silent.timedOut);
    EXPECT_EQ(silent.unanswered, QStringLiteral("DATA"));
    EXPECT_EQ(silent.replyCode, 0) << silent.answer.toStdString();
}

TEST_F(CurlTransportTest, NoServerIsATransientFailure) {
    const MailServer server{QStringLiteral("127.0.0.1"), 1, MailSecurity::None, {}, {}};
    const SendResult result = sendTo(server, {});
    EXPECT_EQ(result.outcome, SendOutcome::Transient);
    EXPECT_FALSE(result.answer.isEmpty());
}

// Three real servers side by side: one refuses with 450, one hangs, one
// works. The working one's mail arrives first and its attempts never wait
// for the others; the others fail with their own reasons.
TEST(MailDispatcherServers, AHealthyRecipientNeverWaitsForABusyOrAHangingServer) {
    App();
    test::LocalSmtpServer healthyServer;
    test::LocalSmtpServer busyServer;
    test::LocalSmtpServer hangingServer;
    QString error;
    ASSERT_TRUE(healthyServer.start({}, &error)) << error.toStdString();
    ASSERT_TRUE(busyServer.startTroubled(test::LocalSmtpServer::Trouble::Busy, &error))
        << error.toStdString();
    ASSERT_TRUE(hangingServer.startTroubled(test::LocalSmtpServer::Trouble::Hang, &error))
        << error.toStdString();
    const auto job = [](const test::LocalSmtpServer& server, const char* to) {
        MailJob posted = Job(QString::fromLatin1(to));
        posted.server = {QStringLiteral("127.0.0.1"), server.port(), MailSecurity::None, {}, {}};
        return posted;
    };
    VirtualClock clock;
    const Clock::TimePoint start = clock.now();
    MailDispatcher dispatcher(std::make_shared<CurlMailTransport>(2s, 2s), clock);
    Recorder recorder(dispatcher);
    dispatcher.post(job(hangingServer, "hanging@example.org"));
    dispatcher.post(job(busyServer, "busy@example.org"));
    dispatcher.post(job(healthyServer, "healthy@example.org"));

    // Nothing but the healthy mail can end before the clock moves on.
    ASSERT_TRUE(Until([&] { return !recorder.reports.empty(); }));
    const MailReport healthy = recorder.reports[0];
    EXPECT_EQ(healthy.recipient, QStringLiteral("healthy@example.org"));
    EXPECT_TRUE(healthy.sent) << healthy.answer.toStdString();
    EXPECT_EQ(healthy.attemptsAt, std::vector<Clock::TimePoint>{start});
    ASSERT_TRUE(healthyServer.waitForMails(1));

    // The other two fail their first attempts, each with its own reason.
    ASSERT_TRUE(Until([&] {
        return recorder.attemptsTo(QStringLiteral("busy@example.org")) == 1 &&
               recorder.attemptsTo(QStringLiteral("hanging@example.org")) == 1;
    }));
    for (const MailReport& attempt : recorder.attempts) {
        if (attempt.recipient == QStringLiteral("busy@example.org")) {
            EXPECT_EQ(attempt.answer, QStringLiteral("450 4.2.1 Mailbox busy"));
        } else if (attempt.recipient == QStringLiteral("hanging@example.org")) {
            EXPECT_TRUE(attempt.timedOut) << attempt.answer.toStdString();
            EXPECT_EQ(attempt.unanswered, QStringLiteral("DATA"));
        }
    }
    EXPECT_EQ(recorder.reports.size(), 1u) << "both wait for their retries";
    EXPECT_EQ(dispatcher.nextRetryAt(), start + 5s);

    // The busy server's retries run to the end on the virtual clock while
    // the hanging one's attempts take their real time beside them.
    ASSERT_TRUE(Until([&] {
        if (const auto next = dispatcher.nextRetryAt(); next && *next > clock.now()) {
            clock.advance(std::chrono::duration_cast<Clock::Duration>(*next - clock.now()));
            dispatcher.startDueAttempts();
        }
        return !recorder.reportsTo(QStringLiteral("busy@example.org")).empty();
    }));
    const MailReport busy = recorder.reportsTo(QStringLiteral("busy@example.org"))[0];
    EXPECT_FALSE(busy.sent);
    EXPECT_EQ(busy.attempts, 4);
    EXPECT_EQ(busy.replyCode, 450);
    EXPECT_EQ(busy.answer, QStringLiteral("450 4.2.1 Mailbox busy")) << "not the QUIT's 221";
    EXPECT_EQ(busy.attemptsAt,
              (std::vector<Clock::TimePoint>{start, start + 5s, start + 35s, start + 155s}));
    EXPECT_EQ(healthyServer.mails().size(), 1u);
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
