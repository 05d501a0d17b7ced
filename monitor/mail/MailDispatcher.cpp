#include "monitor/mail/MailDispatcher.h"

#include "monitor/mail/MailRetry.h"

#include <QUuid>

namespace talvo::monitor {

MailDispatcher::MailDispatcher(std::shared_ptr<MailTransport> transport, Clock& clock,
                               QObject* parent)
    : QObject(parent), transport_(std::move(transport)), clock_(clock) {
    qRegisterMetaType<MailReport>();
    dueTimer_.setInterval(kDueCheck);
    connect(&dueTimer_, &QTimer::timeout, this, &MailDispatcher::startDueAttempts);
    senders_.reserve(kParallelSends);
    for (int i = 0; i < kParallelSends; ++i) senders_.emplace_back([this] { runSender(); });
}

MailDispatcher::~MailDispatcher() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    transport_->cancel();
    wake_.notify_all();
    for (std::thread& sender : senders_) sender.join();
}

void MailDispatcher::post(MailJob job) {
    ++posted_;
    ++unreported_;
    MailReport report;
    report.recipient = job.message.to;
    report.test = job.test;
    report.problem = CheckServer(job.server);
    if (report.problem == MailProblem::None) report.problem = CheckMessage(job.message);
    if (report.problem != MailProblem::None) {
        // Told from the event loop, like every other end, never from inside post().
        QMetaObject::invokeMethod(
            this, [this, report] { finish(report); }, Qt::QueuedConnection);
        return;
    }
    Pending pending;
    pending.mail = ComposeMail(job.message, clock_.currentDateTime(),
                               QUuid::createUuid().toString(QUuid::WithoutBraces));
    pending.job = std::move(job);
    pending.report = std::move(report);
    pending.due = clock_.now();
    queues_[pending.job.message.to.toLower()].push_back(std::move(pending));
    startDueAttempts();
}

std::optional<Clock::TimePoint> MailDispatcher::nextRetryAt() const {
    std::optional<Clock::TimePoint> next;
    for (const auto& [key, queue] : queues_) {
        const Pending& head = queue.front();
        if (head.sending || head.report.attempts == 0) continue;
        if (!next || head.due < *next) next = head.due;
    }
    return next;
}

void MailDispatcher::startDueAttempts() {
    const Clock::TimePoint now = clock_.now();
    bool retryWaits = false;
    for (auto& [key, queue] : queues_) {
        Pending& head = queue.front();
        if (head.sending) continue;
        if (head.due > now) {
            retryWaits = true;
            continue;
        }
        head.sending = true;
        head.report.attemptsAt.push_back(now);
        {
            const std::lock_guard lock(mutex_);
            ready_.push_back({key, head.job.server, head.job.password, head.job.message.from,
                              head.job.message.to, head.mail});
        }
        wake_.notify_one();
    }
    if (!retryWaits)
        dueTimer_.stop();
    else if (!dueTimer_.isActive())
        dueTimer_.start();
}

void MailDispatcher::runSender() {
    for (;;) {
        Attempt attempt;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !ready_.empty(); });
            if (stopping_) return;
            attempt = std::move(ready_.front());
            ready_.pop_front();
        }
        const SendResult result = transport_->send(attempt.server, attempt.password, attempt.from,
                                                   attempt.to, attempt.mail);
        // Queued to the owner's thread; dropped with the dispatcher when it
        // ends first.
        QMetaObject::invokeMethod(
            this, [this, key = attempt.recipientKey, result] { attemptDone(key, result); },
            Qt::QueuedConnection);
    }
}

void MailDispatcher::attemptDone(const QString& recipientKey, const SendResult& result) {
    const auto found = queues_.find(recipientKey);
    if (found == queues_.end()) return;
    Pending& head = found->second.front();
    head.sending = false;
    MailReport& report = head.report;
    ++report.attempts;
    report.sent = result.outcome == SendOutcome::Sent;
    report.replyCode = result.replyCode;
    report.answer = result.answer;
    report.timedOut = result.timedOut;
    report.unanswered = result.unanswered;
    report.waited = result.waited;
    if (const auto delay = MailRetryDelay(result.outcome, report.attempts)) {
        head.due = clock_.now() + *delay;
        const MailReport progress = report;
        startDueAttempts();
        emit attemptEnded(progress);
        return;
    }
    MailReport done = std::move(report);
    found->second.pop_front();
    if (found->second.empty()) queues_.erase(found);
    startDueAttempts();
    emit attemptEnded(done);
    finish(std::move(done));
}

void MailDispatcher::finish(MailReport report) {
    --unreported_;
    emit reported(report);
}

}  // namespace talvo::monitor
