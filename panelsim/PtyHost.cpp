#include "panelsim/PtyHost.h"

#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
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

// One panel on its pseudo-terminal.
struct Line {
    SimulatedPanel* panel = nullptr;
    int master = -1;
    int slave = -1;  // held open so the line keeps its settings between users
    QString path;
    QString link;
    std::deque<PendingByte> output;
    Steady::time_point inputOnLineUntil{};
    Steady::time_point outputOnLineUntil{};
    Steady::time_point lastInput{};
    std::optional<Steady::time_point> replugAt;

    bool open(QString* error) {
        auto fail = [&](const char* step) {
            if (error)
                *error = QStringLiteral("%1: %2").arg(QLatin1String(step),
                                                      QString::fromLocal8Bit(std::strerror(errno)));
            close();
            return false;
        };
        master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (master < 0) return fail("posix_openpt");
        if (::grantpt(master) != 0 || ::unlockpt(master) != 0) return fail("unlockpt");
        const char* name = ::ptsname(master);
        if (name == nullptr) return fail("ptsname");
        path = QString::fromLocal8Bit(name);
        slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (slave < 0) return fail("open slave");
        // Raw from the start: a program that has not yet set its line must
        // not see its bytes echoed back or translated.
        termios settings{};
        if (::tcgetattr(slave, &settings) == 0) {
            ::cfmakeraw(&settings);
            (void)::tcsetattr(slave, TCSANOW, &settings);
        }
        return true;
    }

    // The reader sees a hang-up: both ends go.
    void close() {
        if (slave >= 0) ::close(slave);
        if (master >= 0) ::close(master);
        slave = master = -1;
        output.clear();
        panel->lineIdle();
    }

    void replug() {
        replugAt.reset();
        QString error;
        if (!open(&error)) {
            std::fprintf(stderr, "talvo-panelsim: the line of %s does not come back: %s\n",
                         qPrintable(path), qPrintable(error));
            return;
        }
        if (!link.isEmpty()) {
            QFile::remove(link);
            (void)QFile::link(path, link);
        }
        std::fprintf(stderr, "talvo-panelsim: plugged in again at %s\n", qPrintable(path));
    }
};

struct LineWatch {
    int fd = -1;
    std::function<void(const QString&)> handler;
    QByteArray pending;

    void readAvailable() {
        std::array<char, 1024> buffer{};
        const ssize_t count = ::read(fd, buffer.data(), buffer.size());
        if (count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR)) {
            fd = -1;  // end of input: nothing more to watch
            return;
        }
        if (count < 0) return;
        pending.append(buffer.data(), count);
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QString text = QString::fromLocal8Bit(pending.left(end));
            pending.remove(0, end + 1);
            handler(text);
        }
    }
};

int millisecondsUntil(Steady::time_point when, Steady::time_point now) {
    return static_cast<int>(std::max<std::int64_t>(
        0, std::chrono::ceil<std::chrono::milliseconds>(when - now).count()));
}

}  // namespace

struct PtyHost::Impl {
    std::vector<Line> lines;
    std::vector<LineWatch> watches;
    Ticker ticker;
    int baud = 0;
};

PtyHost::PtyHost(SimulatedPanel& panel, int baud) : PtyHost(std::vector{&panel}, baud) {}

PtyHost::PtyHost(std::vector<SimulatedPanel*> panels, int baud) : impl_(std::make_unique<Impl>()) {
    impl_->baud = baud;
    for (SimulatedPanel* panel : panels) {
        Line line;
        line.panel = panel;
        impl_->lines.push_back(std::move(line));
    }
}

PtyHost::~PtyHost() {
    for (Line& line : impl_->lines) line.close();
}

bool PtyHost::open(QString* error) {
    for (Line& line : impl_->lines)
        if (!line.open(error)) return false;
    return true;
}

int PtyHost::lineCount() const { return static_cast<int>(impl_->lines.size()); }

const QString& PtyHost::devicePath(int line) const {
    return impl_->lines.at(static_cast<std::size_t>(line)).path;
}

void PtyHost::followWithLink(int line, const QString& linkPath) {
    impl_->lines.at(static_cast<std::size_t>(line)).link = linkPath;
}

void PtyHost::watchLines(int fd, std::function<void(const QString&)> handler) {
    impl_->watches.push_back(LineWatch{fd, std::move(handler), {}});
}

void PtyHost::setTicker(Ticker ticker) { impl_->ticker = std::move(ticker); }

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
    sigset_t runMask;
    ::sigprocmask(SIG_BLOCK, &blocked, &runMask);
    sigset_t waitMask = runMask;
    sigdelset(&waitMask, SIGTERM);
    sigdelset(&waitMask, SIGINT);
    sigdelset(&waitMask, SIGHUP);

    const auto charTime = d.baud > 0 ? std::chrono::nanoseconds(11'000'000'000LL / d.baud)
                                     : std::chrono::nanoseconds(0);
    std::array<std::uint8_t, 512> buffer{};
    std::vector<pollfd> entries;

    while (!stopRequested) {
        const Steady::time_point now = Steady::now();
        std::optional<Steady::time_point> wake;
        auto wakeAt = [&wake](Steady::time_point when) {
            if (!wake || when < *wake) wake = when;
        };

        for (Line& line : d.lines) {
            if (line.replugAt && *line.replugAt <= now) line.replug();
            // Send what is due.
            std::vector<std::uint8_t> due;
            while (!line.output.empty() && line.output.front().due <= now) {
                due.push_back(line.output.front().value);
                line.output.pop_front();
            }
            if (!due.empty() && line.master >= 0)
                (void)::write(line.master, due.data(), due.size());
            if (line.panel->midFrame() && now - line.lastInput > kIdleGap) line.panel->lineIdle();

            if (!line.output.empty()) wakeAt(line.output.front().due);
            if (line.panel->midFrame())
                wakeAt(line.lastInput + kIdleGap + std::chrono::milliseconds(1));
            if (line.replugAt) wakeAt(*line.replugAt);
        }
        if (d.ticker)
            if (const auto next = d.ticker(now)) wakeAt(*next);

        entries.clear();
        for (const Line& line : d.lines) entries.push_back({line.master, POLLIN, 0});
        for (const LineWatch& watch : d.watches) entries.push_back({watch.fd, POLLIN, 0});
        const int timeoutMs = wake ? millisecondsUntil(*wake, now) : -1;
        timespec timeout{timeoutMs / 1000, (timeoutMs % 1000) * 1'000'000L};
        const int ready =
            ::ppoll(entries.data(), entries.size(), wake ? &timeout : nullptr, &waitMask);
        if (ready <= 0) continue;

        for (std::size_t i = 0; i < d.lines.size(); ++i) {
            Line& line = d.lines[i];
            if (line.master < 0 || entries[i].fd != line.master ||
                (entries[i].revents & POLLIN) == 0)
                continue;
            const ssize_t count = ::read(line.master, buffer.data(), buffer.size());
            if (count <= 0) continue;
            const Steady::time_point arrival = Steady::now();
            line.lastInput = arrival;
            line.inputOnLineUntil = std::max(line.inputOnLineUntil, arrival) + charTime * count;
            for (Transmission& answer :
                 line.panel->receive(std::span(buffer.data(), static_cast<std::size_t>(count)))) {
                if (answer.unplug) {
                    line.close();
                    if (answer.replugAfterMs >= 0)
                        line.replugAt = arrival + std::chrono::milliseconds(answer.replugAfterMs);
                    break;
                }
                Steady::time_point next = std::max(line.inputOnLineUntil, line.outputOnLineUntil) +
                                          std::chrono::milliseconds(answer.delayMs);
                for (std::uint8_t byte : answer.bytes) {
                    next += charTime;
                    line.output.push_back({next, byte});
                }
                line.outputOnLineUntil = next;
            }
        }
        for (std::size_t i = 0; i < d.watches.size(); ++i) {
            const pollfd& entry = entries[d.lines.size() + i];
            if (entry.fd >= 0 && (entry.revents & (POLLIN | POLLHUP | POLLERR)) != 0)
                d.watches[i].readAvailable();
        }
    }
    ::sigprocmask(SIG_SETMASK, &runMask, nullptr);
}

}  // namespace talvo::panelsim
