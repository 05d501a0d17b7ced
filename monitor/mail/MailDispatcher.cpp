#include "monitor/mail/MailDispatcher.h"

#include "monitor/mail/MailRetry.h"

#include <QUuid>

namespace talvo::monitor {

namespace {

constexpr Clock::Duration kPauseStep{250};

}  // namespace

MailDispatcher::MailDispatcher(std::shared_ptr<MailTransport> transport, Clock& clock,
                               QObject* parent)
    : QObject(parent), transport_(std::move(transport)), clock_(clock) {
    qRegisterMetaType<MailReport>();
    worker_ = std::thread([this] { run(); });
}

MailDispatcher::~MailDispatcher() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    transport_->cancel();
    wake_.notify_all();
    worker_.join();
}

void MailDispatcher::post(MailJob job) {
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
        ++posted_;
    }
    wake_.notify_one();
}

bool MailDispatcher::idle() const {
    const std::lock_guard lock(mutex_);
    return queue_.empty() && !busy_;
}

int MailDispatcher::posted() const {
    const std::lock_guard lock(mutex_);
    return posted_;
}

void MailDispatcher::run() {
    for (;;) {
        MailJob job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
        }
        const MailReport report = deliver(job);
        // Queued to the owner's thread; dropped with the dispatcher when it
        // ends first.
        QMetaObject::invokeMethod(
            this, [this, report] { emit reported(report); }, Qt::QueuedConnection);
        const std::lock_guard lock(mutex_);
        busy_ = false;
    }
}

MailReport MailDispatcher::deliver(const MailJob& job) {
    MailReport report;
    report.recipient = job.message.to;
    report.test = job.test;
    report.problem = CheckServer(job.server);
    if (report.problem == MailProblem::None) report.problem = CheckMessage(job.message);
    if (report.problem != MailProblem::None) return report;
    const QByteArray mail = ComposeMail(job.message, clock_.currentDateTime(),
                                        QUuid::createUuid().toString(QUuid::WithoutBraces));
    for (;;) {
        const SendResult result =
            transport_->send(job.server, job.password, job.message.from, job.message.to, mail);
        ++report.attempts;
        report.replyCode = result.replyCode;
        report.answer = result.answer;
        report.sent = result.outcome == SendOutcome::Sent;
        const auto delay = MailRetryDelay(result.outcome, report.attempts);
        if (!delay || !pause(*delay)) return report;
    }
}

bool MailDispatcher::pause(Clock::Duration duration) {
    while (duration.count() > 0) {
        {
            const std::lock_guard lock(mutex_);
            if (stopping_) return false;
        }
        const Clock::Duration step = std::min(duration, kPauseStep);
        clock_.sleep(step);
        duration -= step;
    }
    return true;
}

}  // namespace talvo::monitor
