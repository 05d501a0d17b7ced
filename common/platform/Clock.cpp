#include "common/platform/Clock.h"

#include <numeric>
#include <thread>

namespace talvo {

Clock::TimePoint SystemClock::now() const { return std::chrono::steady_clock::now(); }

QDateTime SystemClock::currentDateTime() const { return QDateTime::currentDateTime(); }

void SystemClock::sleep(Duration duration) {
    if (duration.count() > 0) std::this_thread::sleep_for(duration);
}

VirtualClock::VirtualClock(QDateTime start) : start_(std::move(start)) {}

Clock::TimePoint VirtualClock::now() const { return TimePoint{} + elapsed_; }

QDateTime VirtualClock::currentDateTime() const { return start_.addMSecs(elapsed_.count()); }

void VirtualClock::sleep(Duration duration) {
    sleeps_.push_back(duration);
    advance(duration);
}

void VirtualClock::advance(Duration duration) {
    if (duration.count() > 0) elapsed_ += duration;
}

Clock::Duration VirtualClock::totalSlept() const {
    return std::accumulate(sleeps_.begin(), sleeps_.end(), Duration{0});
}

}  // namespace talvo
