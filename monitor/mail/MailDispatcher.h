#pragma once

#include "common/platform/Clock.h"
#include "monitor/mail/MailMessage.h"
#include "monitor/mail/MailTransport.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace talvo::monitor {

struct MailJob {
    MailServer server;
    QString password;
    MailMessage message;
    bool test = false;  // the test mail of the server dialog
};

// How a mail ended (or, for attemptEnded, how it stands after an attempt),
// told on the thread that owns the dispatcher.
struct MailReport {
    QString recipient;
    bool test = false;
    bool sent = false;
    int attempts = 0;
    MailProblem problem = MailProblem::None;  // refused before any connection
    // Of the last attempt: the reply that decided it, or why there was none.
    int replyCode = 0;
    QString answer;
    bool timedOut = false;
    QString unanswered;  // the command the server left without reply; empty: the greeting
    std::chrono::milliseconds waited{0};
    // When each attempt began, on the dispatcher's clock.
    std::vector<Clock::TimePoint> attemptsAt;
};

// Sends mails on worker threads, so that the polling tick never waits for a
// mail server, and keeps one queue per recipient: a recipient whose server
// is slow, refuses or hangs delays only its own later mails, never another
// recipient's, and each recipient gets its mails in the order posted. At
// most kParallelSends attempts run at once.
//
// Transient failures are tried again after the pauses of MailRetryDelay,
// counted on `clock`. Only the owner's thread reads the clock: it starts
// every attempt whose time has come, on posting, when an attempt ends and
// on a short timer while a retry waits, so a virtual clock moved by hand
// drives the retries.
class MailDispatcher : public QObject {
    Q_OBJECT
public:
    static constexpr int kParallelSends = 4;
    static constexpr std::chrono::milliseconds kDueCheck{100};

    MailDispatcher(std::shared_ptr<MailTransport> transport, Clock& clock,
                   QObject* parent = nullptr);
    ~MailDispatcher() override;

    void post(MailJob job);
    // Every mail posted has been reported.
    [[nodiscard]] bool idle() const { return unreported_ == 0; }
    // Mails posted since the start.
    [[nodiscard]] int posted() const { return posted_; }
    // The clock time of the next retry that waits; nothing when none does.
    [[nodiscard]] std::optional<Clock::TimePoint> nextRetryAt() const;

public slots:
    // Starts every attempt whose time has come by the clock.
    void startDueAttempts();

signals:
    void attemptEnded(const talvo::monitor::MailReport& report);
    void reported(const talvo::monitor::MailReport& report);

private:
    // The first mail of a recipient's queue is the one being tried.
    struct Pending {
        MailJob job;
        QByteArray mail;
        MailReport report;
        Clock::TimePoint due;
        bool sending = false;
    };
    // One send, handed to a worker.
    struct Attempt {
        QString recipientKey;
        MailServer server;
        QString password;
        QString from;
        QString to;
        QByteArray mail;
    };

    void runSender();
    void attemptDone(const QString& recipientKey, const SendResult& result);
    void finish(MailReport report);

    std::shared_ptr<MailTransport> transport_;
    Clock& clock_;
    // The owner's thread only.
    std::map<QString, std::deque<Pending>> queues_;
    int posted_ = 0;
    int unreported_ = 0;
    QTimer dueTimer_;
    // Shared with the workers.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Attempt> ready_;
    bool stopping_ = false;
    std::vector<std::thread> senders_;
};

}  // namespace talvo::monitor

Q_DECLARE_METATYPE(talvo::monitor::MailReport)
