#include "panelsim/PtyHost.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <deque>

namespace talvo::panelsim {

namespace {

using Steady = std::chrono::steady_clock;

volatile std::sig_atomic_t stopRequested = 0;
extern "C" void onStopSignal(int) { stopRequested = 1; }

// A frame that stalls this long is abandoned, as a real panel's receiver does.
constexpr auto kIdleGap = std::chrono::milliseconds(100);

struct PendingByte {
    Steady::time_point due;
    std::uint8_t value;
};

}  // namespace

struct PtyHost::Impl {
    int master = -1;
    int slave = -1;  // held open so the line keeps its settings between users
    std::deque<PendingByte> output;
    Steady::time_point inputOnLineUntil{};
    Steady::time_point outputOnLineUntil{};
    Steady::time_point lastInput{};
    sigset_t runMask{};

    void closeLine() {
        if (slave >= 0) ::close(slave);
        if (master >= 0) ::close(master);
        slave = master = -1;
        output.clear();
    }
};

PtyHost::PtyHost(SimulatedPanel& panel, int baud)
    : impl_(std::make_unique<Impl>()), panel_(panel), baud_(baud) {}

PtyHost::~PtyHost() { impl_->closeLine(); }

bool PtyHost::open(QString* error) {
    auto fail = [&](const char* step) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(QLatin1String(step),
                                                  QString::fromLocal8Bit(std::strerror(errno)));
        impl_->closeLine();
        return false;
    };
    impl_->master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (impl_->master < 0) return fail("posix_openpt");
    if (::grantpt(impl_->master) != 0 || ::unlockpt(impl_->master) != 0) return fail("unlockpt");
    const char* name = ::ptsname(impl_->master);
    if (name == nullptr) return fail("ptsname");
    devicePath_ = QString::fromLocal8Bit(name);
    impl_->slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (impl_->slave < 0) return fail("open slave");
    // Raw from the start: a console that has not yet set its line must not
    // see its bytes echoed back or translated.
    termios settings{};
    if (::tcgetattr(impl_->slave, &settings) == 0) {
        ::cfmakeraw(&settings);
        (void)::tcsetattr(impl_->slave, TCSANOW, &settings);
    }
    return true;
}

void PtyHost::run() {
    Impl& d = *impl_;
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    sigset_t blocked;
    sigemptyset(&blocked);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        ::sigaction(signal, &action, nullptr);
        sigaddset(&blocked, signal);
    }
    // Signals only arrive inside ppoll, so none slips in between checks.
    ::sigprocmask(SIG_BLOCK, &blocked, &d.runMask);
    sigdelset(&d.runMask, SIGTERM);
    sigdelset(&d.runMask, SIGINT);
    sigdelset(&d.runMask, SIGHUP);

    const auto charTime = baud_ > 0 ? std::chrono::nanoseconds(11'000'000'000LL / baud_)
                                    : std::chrono::nanoseconds(0);
    std::array<std::uint8_t, 512> buffer{};

    while (!stopRequested) {
        const Steady::time_point now = Steady::now();

        // Send what is due.
        std::vector<std::uint8_t> due;
        while (!d.output.empty() && d.output.front().due <= now) {
            due.push_back(d.output.front().value);
            d.output.pop_front();
        }
        if (!due.empty() && d.master >= 0) (void)::write(d.master, due.data(), due.size());

        if (panel_.midFrame() && now - d.lastInput > kIdleGap) panel_.lineIdle();

        // Sleep until input, the next due byte or the idle gap.
        int timeoutMs = -1;
        if (!d.output.empty())
            timeoutMs = static_cast<int>(
                std::chrono::ceil<std::chrono::milliseconds>(d.output.front().due - now).count());
        else if (panel_.midFrame())
            timeoutMs = static_cast<int>(kIdleGap.count()) + 1;
        pollfd entry{d.master, POLLIN, 0};
        timespec timeout{timeoutMs / 1000, (timeoutMs % 1000) * 1'000'000L};
        const int ready = ::ppoll(d.master >= 0 ? &entry : nullptr, d.master >= 0 ? 1 : 0,
                                  timeoutMs >= 0 ? &timeout : nullptr, &d.runMask);
        if (ready <= 0 || d.master < 0 || (entry.revents & POLLIN) == 0) continue;

        const ssize_t count = ::read(d.master, buffer.data(), buffer.size());
        if (count <= 0) continue;
        const Steady::time_point arrival = Steady::now();
        d.lastInput = arrival;
        d.inputOnLineUntil = std::max(d.inputOnLineUntil, arrival) + charTime * count;

        for (Transmission& answer :
             panel_.receive(std::span(buffer.data(), static_cast<std::size_t>(count)))) {
            if (answer.unplug) {
                d.closeLine();
                break;
            }
            Steady::time_point next = std::max(d.inputOnLineUntil, d.outputOnLineUntil) +
                                      std::chrono::milliseconds(answer.delayMs);
            for (std::uint8_t byte : answer.bytes) {
                next += charTime;
                d.output.push_back({next, byte});
            }
            d.outputOnLineUntil = next;
        }
    }
    ::sigprocmask(SIG_SETMASK, &d.runMask, nullptr);
}

}  // namespace talvo::panelsim
