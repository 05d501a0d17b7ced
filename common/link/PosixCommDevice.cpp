#include "common/link/PosixCommDevice.h"

#include "common/link/LineErrors.h"
#include "common/link/PosixLineSettings.h"
#include "common/link/SerialPort.h"

#include <fcntl.h>
#include <grp.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace talvo::link {

namespace {

// Explains a failed open in the user's terms.
QString openFailureReason(const QString& path, int error) {
    QString reason = QStringLiteral("%1: %2").arg(path, SystemErrorText(error));
    if (error == EACCES || error == EPERM) {
        struct stat info {};
        QString groupName = QStringLiteral("dialout");
        if (::stat(path.toLocal8Bit().constData(), &info) == 0) {
            if (const struct group* entry = ::getgrgid(info.st_gid))
                groupName = QString::fromLocal8Bit(entry->gr_name);
        }
        reason +=
            QStringLiteral("; add your user to the group '%1' and log in again").arg(groupName);
    } else if (error == EBUSY) {
        reason += QStringLiteral("; another program is using the port");
    }
    return reason;
}

bool isPseudoTerminal(int fd) {
    struct stat info {};
    // Unix98 pseudo-terminal slaves use majors 136 to 143.
    return ::fstat(fd, &info) == 0 && major(info.st_rdev) >= 136 && major(info.st_rdev) <= 143;
}

}  // namespace

struct PosixCommDevice::Counters {
    serial_icounter_struct last{};
    bool supported = true;
};

PosixCommDevice::PosixCommDevice(int fd, int byteMicroseconds, Clock& clock)
    : fd_(fd),
      byteMicroseconds_(byteMicroseconds),
      clock_(clock),
      counters_(std::make_unique<Counters>()) {
    counters_->supported = ::ioctl(fd_, TIOCGICOUNT, &counters_->last) == 0;
}

PosixCommDevice::~PosixCommDevice() {
    if (fd_ >= 0) ::close(fd_);
}

void PosixCommDevice::noteSystemError() { systemError_ = SystemErrorText(errno); }

void PosixCommDevice::noteLostIf(int error) {
    // EIO after a hang-up, ENXIO/ENODEV once the adapter has gone.
    if (error == EIO || error == ENXIO || error == ENODEV) lineLost_ = true;
}

bool PosixCommDevice::checkLine() {
    if (lineLost_) return false;
    pollfd entry{fd_, POLLIN, 0};
    if (::poll(&entry, 1, 0) > 0 && (entry.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
        lineLost_ = true;
        systemError_ = QStringLiteral("the line hung up");
    }
    return !lineLost_;
}

int PosixCommDevice::available() {
    int count = 0;
    if (::ioctl(fd_, FIONREAD, &count) != 0) {
        // A device that cannot even count its input (EIO after a hang-up)
        // will not deliver any more.
        lineLost_ = true;
        noteSystemError();
        return -1;
    }
    return count;
}

int PosixCommDevice::read(std::span<std::uint8_t> buffer) {
    const ssize_t count = ::read(fd_, buffer.data(), buffer.size());
    if (count < 0) {
        if (errno == EAGAIN || errno == EINTR) return 0;
        noteLostIf(errno);
        noteSystemError();
        return -1;
    }
    return static_cast<int>(count);
}

int PosixCommDevice::write(std::span<const std::uint8_t> bytes) {
    // The descriptor is non-blocking: a stuck line (an adapter that stopped
    // taking bytes, a full pseudo-terminal) fails the write after the time
    // the bytes need plus a margin, instead of hanging the caller.
    const auto budget =
        kWriteMargin + std::chrono::ceil<Clock::Duration>(std::chrono::microseconds(
                           2 * static_cast<std::int64_t>(bytes.size()) * byteMicroseconds_));
    const Clock::TimePoint deadline = clock_.now() + budget;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (count >= 0) {
            done += static_cast<std::size_t>(count);
            continue;
        }
        if (errno == EINTR) continue;
        if (errno != EAGAIN) {
            noteLostIf(errno);
            noteSystemError();
            return -1;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - clock_.now());
        pollfd entry{fd_, POLLOUT, 0};
        const int ready = left.count() > 0 ? ::poll(&entry, 1, static_cast<int>(left.count())) : 0;
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) {
            systemError_ = QStringLiteral("the line took no bytes for %1 ms").arg(budget.count());
            return -1;
        }
        if ((entry.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
            lineLost_ = true;
            systemError_ = QStringLiteral("the line hung up");
            return -1;
        }
    }
    return static_cast<int>(done);
}

void PosixCommDevice::waitForInput(int count, Clock::Duration timeout) {
    const Clock::TimePoint deadline = clock_.now() + timeout;
    for (;;) {
        const int waiting = available();
        const Clock::TimePoint now = clock_.now();
        if (waiting < 0 || waiting >= count || now >= deadline || lineLost_) return;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now);
        if (waiting == 0) {
            pollfd entry{fd_, POLLIN, 0};
            const int ready = ::poll(&entry, 1, static_cast<int>(left.count()));
            // Nothing is waiting, so a hang-up here (often reported together
            // with POLLIN for the end of file) means the other end is gone.
            if (ready > 0 && (entry.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0)
                lineLost_ = true;
            if (ready < 0 && errno != EINTR) return;
        } else {
            // Part of a reply is in: poll would report readable at once, so
            // sleep for the time the missing characters need on the line.
            const auto missing = std::chrono::microseconds(
                static_cast<std::int64_t>(count - waiting) * byteMicroseconds_);
            clock_.sleep(std::min<Clock::Duration>(
                std::max<Clock::Duration>(std::chrono::ceil<Clock::Duration>(missing),
                                          Clock::Duration(1)),
                left));
        }
    }
}

bool PosixCommDevice::setDtr(bool active) {
    int line = TIOCM_DTR;
    return ::ioctl(fd_, active ? TIOCMBIS : TIOCMBIC, &line) == 0;
}

bool PosixCommDevice::setRts(bool active) {
    int line = TIOCM_RTS;
    return ::ioctl(fd_, active ? TIOCMBIS : TIOCMBIC, &line) == 0;
}

std::uint32_t PosixCommDevice::takeLineErrors() {
    if (!counters_->supported) return 0;
    serial_icounter_struct now{};
    if (::ioctl(fd_, TIOCGICOUNT, &now) != 0) return 0;
    std::uint32_t flags = 0;
    if (now.buf_overrun != counters_->last.buf_overrun) flags |= LineError::ReceiveQueueOverflow;
    if (now.overrun != counters_->last.overrun) flags |= LineError::ReceiveOverrun;
    if (now.parity != counters_->last.parity) flags |= LineError::ReceiveParity;
    if (now.frame != counters_->last.frame) flags |= LineError::ReceiveFraming;
    if (now.brk != counters_->last.brk) flags |= LineError::BreakDetected;
    counters_->last = now;
    return flags;
}

bool PosixCommDevice::close() {
    if (fd_ < 0) return true;
    // Give up exclusive use, or the next open fails wherever another process
    // (such as a simulated panel) keeps the line itself open.
    (void)::ioctl(fd_, TIOCNXCL);
    if (::close(fd_) != 0 && errno != EINTR) {
        noteSystemError();
        return false;
    }
    fd_ = -1;
    return true;
}

std::unique_ptr<CommDevice> OpenPosixCommDevicePath(const QString& path, TComm& port,
                                                    QString* reason) {
    const QByteArray native = path.toLocal8Bit();
    const int fd = ::open(native.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        port.openFailure = OpenFailureOfErrno(error);
        if (reason) *reason = openFailureReason(path, error);
        return nullptr;
    }
    bool markedExclusive = false;
    auto fail = [&](const QString& why) -> std::unique_ptr<CommDevice> {
        if (port.openFailure == OpenFailure::None) port.openFailure = OpenFailure::Other;
        if (reason) *reason = QStringLiteral("%1: %2").arg(path, why);
        // The mark outlives this descriptor while others hold the terminal.
        if (markedExclusive) (void)::ioctl(fd, TIOCNXCL);
        ::close(fd);
        return nullptr;
    };
    if (!::isatty(fd)) return fail(QStringLiteral("not a serial device"));
    // Unshared: the lock refuses every cooperating program, TIOCEXCL every
    // other open (except by root, whom it does not refuse). The lock comes
    // first: the exclusive mark stays on the terminal while anyone holds it
    // open, so one set by an open that then failed would keep the port
    // refused after its holder let go.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        port.openFailure = OpenFailureOfErrno(error);
        return fail(error == EWOULDBLOCK ? QStringLiteral("another program is using the port")
                                         : SystemErrorText(error));
    }
    markedExclusive = ::ioctl(fd, TIOCEXCL) == 0;
    // The descriptor stays non-blocking: reads return what is waiting and
    // writes wait a bounded time (see write()).

    termios settings{};
    if (::tcgetattr(fd, &settings) != 0) return fail(SystemErrorText(errno));
    if (!ApplyLineSettings(settings, port))
        return fail(LineErrorText(LineError::ModeUnsupported).trimmed());
    // A pseudo-terminal has no parity: the kernel drops PARENB on the first
    // request and refuses every later one with EINVAL.
    if (isPseudoTerminal(fd)) {
        settings.c_cflag &= ~static_cast<tcflag_t>(PARENB | PARODD | CMSPAR);
        settings.c_iflag &= ~static_cast<tcflag_t>(INPCK);
    }
    // Every setting in one call, and nothing read back to compare.
    if (::tcsetattr(fd, TCSANOW, &settings) != 0) return fail(SystemErrorText(errno));
    if (port.rs485.enabled) {
        // RTS drives the adapter's transmitter while the frame goes out.
        serial_rs485 rs485{};
        rs485.flags = SER_RS485_ENABLED | SER_RS485_RTS_ON_SEND;
        rs485.delay_rts_before_send = static_cast<__u32>(port.rs485.delayBeforeSendMs);
        rs485.delay_rts_after_send = static_cast<__u32>(port.rs485.delayAfterSendMs);
        if (::ioctl(fd, TIOCSRS485, &rs485) != 0) {
            port.openFailure = OpenFailure::Rs485Unsupported;
            return fail(QStringLiteral("the adapter's driver has no RS-485 mode (%1)")
                            .arg(SystemErrorText(errno)));
        }
    }
    return std::make_unique<PosixCommDevice>(fd, ByteMicrosecondsOf(port), port.timeSource());
}

}  // namespace talvo::link
