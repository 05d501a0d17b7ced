#pragma once

#include <QDateTime>

#include <chrono>
#include <vector>

namespace talvo {

// Every wait and pause of the programs goes through a Clock, so that tests can
// run the real algorithms in virtual time and measure the pauses they make.
class Clock {
public:
    using Duration = std::chrono::milliseconds;
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~Clock() = default;
    // Monotonic time, for time-outs.
    [[nodiscard]] virtual TimePoint now() const = 0;
    // Local calendar time, for dates stored or shown.
    [[nodiscard]] virtual QDateTime currentDateTime() const = 0;
    virtual void sleep(Duration duration) = 0;
};

class SystemClock final : public Clock {
public:
    [[nodiscard]] TimePoint now() const override;
    [[nodiscard]] QDateTime currentDateTime() const override;
    void sleep(Duration duration) override;
};

// Time stands still until someone sleeps or advances it. Every sleep is
// recorded so tests can count and measure the pauses an algorithm makes.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(QDateTime start = QDateTime(QDate(2026, 1, 1), QTime(12, 0)));

    [[nodiscard]] TimePoint now() const override;
    [[nodiscard]] QDateTime currentDateTime() const override;
    void sleep(Duration duration) override;

    void advance(Duration duration);
    [[nodiscard]] const std::vector<Duration>& sleeps() const { return sleeps_; }
    [[nodiscard]] Duration totalSlept() const;
    [[nodiscard]] Duration elapsed() const { return elapsed_; }
    void clearSleeps() { sleeps_.clear(); }

private:
    QDateTime start_;
    Duration elapsed_{0};
    std::vector<Duration> sleeps_;
};

}  // namespace talvo
