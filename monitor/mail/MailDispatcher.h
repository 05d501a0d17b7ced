#pragma once

#include "common/platform/Clock.h"
#include "monitor/mail/MailMessage.h"
#include "monitor/mail/MailTransport.h"

#include <QObject>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace talvo::monitor {

struct MailJob {
    MailServer server;
    QString password;
    MailMessage message;
    bool test = false;  // the test mail of the server dialog
};

// How a mail ended, told once per mail on the thread that owns the
// dispatcher.
struct MailReport {
    QString recipient;
    bool test = false;
    bool sent = false;
    int attempts = 0;
    MailProblem problem = MailProblem::None;  // refused before any connection
    int replyCode = 0;
    QString answer;  // the server's last reply, or why there was none
};

// Sends mails one after the other on a worker thread, so that the polling
// tick never waits for a mail server. Transient failures are tried again
// after the pauses of MailRetryDelay; pauses go through `clock` in short
// steps, so that ending the monitor never waits for them.
class MailDispatcher : public QObject {
    Q_OBJECT
public:
    MailDispatcher(std::shared_ptr<MailTransport> transport, Clock& clock,
                   QObject* parent = nullptr);
    ~MailDispatcher() override;

    void post(MailJob job);
    // No mail waiting or on its way.
    [[nodiscard]] bool idle() const;
    // Mails posted since the start.
    [[nodiscard]] int posted() const;

signals:
    void reported(const talvo::monitor::MailReport& report);

private:
    void run();
    [[nodiscard]] MailReport deliver(const MailJob& job);
    // False when the dispatcher ends during the pause.
    bool pause(Clock::Duration duration);

    std::shared_ptr<MailTransport> transport_;
    Clock& clock_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<MailJob> queue_;
    bool busy_ = false;
    int posted_ = 0;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace talvo::monitor

Q_DECLARE_METATYPE(talvo::monitor::MailReport)
