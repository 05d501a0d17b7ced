#include "common/link/NetworkCommDevice.h"

#include "common/link/LineErrors.h"
#include "common/link/PosixLineSettings.h"
#include "common/link/SerialPort.h"

#include <fcntl.h>
#include <linux/sockios.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace talvo::link {

namespace {

using rfc2217::Setting;

int millisecondsUntil(Clock& clock, Clock::TimePoint deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - clock.now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

bool isConnectionLoss(int error) {
    return error == ECONNRESET || error == EPIPE || error == ETIMEDOUT || error == ENOTCONN ||
           error == EHOSTUNREACH || error == ENETUNREACH || error == ECONNABORTED;
}

// Keeps a dead device server (power cut, cable pulled: no FIN ever comes)
// from looking like a quiet one for longer than a poll cycle or two.
void watchConnection(int fd) {
    const int on = 1;
    (void)::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    (void)::setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
    const int idleSeconds = 5;
    const int intervalSeconds = 2;
    const int probes = 3;
    (void)::setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &idleSeconds, sizeof idleSeconds);
    (void)::setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &intervalSeconds, sizeof intervalSeconds);
    (void)::setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &probes, sizeof probes);
    const unsigned int unacknowledgedMs = 10000;
    (void)::setsockopt(fd, IPPROTO_TCP, TCP_USER_TIMEOUT, &unacknowledgedMs,
                       sizeof unacknowledgedMs);
}

// One connection attempt to one resolved address, bounded by the deadline.
int connectTo(const addrinfo& entry, Clock& clock, Clock::TimePoint deadline, int* error) {
    const int fd = ::socket(entry.ai_family, entry.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                            entry.ai_protocol);
    if (fd < 0) {
        *error = errno;
        return -1;
    }
    if (::connect(fd, entry.ai_addr, entry.ai_addrlen) == 0) return fd;
    if (errno != EINPROGRESS) {
        *error = errno;
        ::close(fd);
        return -1;
    }
    for (;;) {
        pollfd wait{fd, POLLOUT, 0};
        const int ready = ::poll(&wait, 1, millisecondsUntil(clock, deadline));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) {
            *error = ready == 0 ? ETIMEDOUT : errno;
            ::close(fd);
            return -1;
        }
        break;
    }
    int result = 0;
    socklen_t length = sizeof result;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &result, &length) != 0) result = errno;
    if (result != 0) {
        *error = result;
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

NetworkCommDevice::NetworkCommDevice(int fd, NetworkAddress address, int byteMicroseconds,
                                     Clock& clock)
    : fd_(fd), address_(std::move(address)), byteMicroseconds_(byteMicroseconds), clock_(clock) {
    if (address_.kind == NetworkAddress::Kind::Rfc2217) session_.emplace();
}

NetworkCommDevice::~NetworkCommDevice() {
    if (fd_ >= 0) ::close(fd_);
}

void NetworkCommDevice::lose(const QString& why) {
    if (!lineLost_) systemError_ = QStringLiteral("%1: %2").arg(address_.text(), why);
    lineLost_ = true;
}

void NetworkCommDevice::loseErrno(int error) { lose(SystemErrorText(error)); }

bool NetworkCommDevice::pump(int waitMs) {
    if (lineLost_ || fd_ < 0) return false;
    pollfd entry{fd_, POLLIN, 0};
    const int ready = ::poll(&entry, 1, waitMs);
    if (ready < 0) {
        if (errno != EINTR) loseErrno(errno);
        return !lineLost_;
    }
    if (ready == 0) return true;
    std::array<std::uint8_t, 4096> buffer{};
    std::vector<std::uint8_t> reply;
    for (;;) {
        const ssize_t count = ::recv(fd_, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (count > 0) {
            const std::span<const std::uint8_t> got(buffer.data(), static_cast<std::size_t>(count));
            if (session_)
                session_->receive(got, inbox_, reply);
            else
                inbox_.insert(inbox_.end(), got.begin(), got.end());
            continue;
        }
        if (count == 0) {
            lose(QStringLiteral("the device server closed the connection"));
            break;
        }
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) loseErrno(errno);
        break;
    }
    // Negotiation answers go back at once: the server may hold the line
    // until it has them.
    if (!reply.empty() && !lineLost_) (void)sendAll(reply, clock_.now() + std::chrono::seconds(1));
    return !lineLost_;
}

bool NetworkCommDevice::sendAll(std::span<const std::uint8_t> bytes, Clock::TimePoint deadline) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        if (lineLost_) return false;
        const ssize_t count =
            ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count >= 0) {
            done += static_cast<std::size_t>(count);
            continue;
        }
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            loseErrno(errno);
            return false;
        }
        pollfd entry{fd_, POLLOUT, 0};
        const int ready = ::poll(&entry, 1, millisecondsUntil(clock_, deadline));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) {
            systemError_ =
                QStringLiteral("%1: the device server took no bytes").arg(address_.text());
            return false;
        }
    }
    return true;
}

int NetworkCommDevice::available() {
    (void)pump(0);
    if (!inbox_.empty()) return static_cast<int>(inbox_.size());
    return lineLost_ ? -1 : 0;
}

int NetworkCommDevice::read(std::span<std::uint8_t> buffer) {
    (void)pump(0);
    const std::size_t count = std::min(buffer.size(), inbox_.size());
    if (count == 0) return lineLost_ ? -1 : 0;
    std::copy_n(inbox_.begin(), count, buffer.begin());
    inbox_.erase(inbox_.begin(), inbox_.begin() + static_cast<std::ptrdiff_t>(count));
    return static_cast<int>(count);
}

int NetworkCommDevice::write(std::span<const std::uint8_t> bytes) {
    const auto budget =
        kWriteMargin + std::chrono::ceil<Clock::Duration>(std::chrono::microseconds(
                           2 * static_cast<std::int64_t>(bytes.size()) * byteMicroseconds_));
    const Clock::TimePoint deadline = clock_.now() + budget;
    const std::vector<std::uint8_t> wire =
        session_ ? session_->encode(bytes) : std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    if (!sendAll(wire, deadline)) return -1;
    // The frame has left when the kernel holds none of it unsent.
    for (;;) {
        int unsent = 0;
        if (::ioctl(fd_, SIOCOUTQNSD, &unsent) != 0 || unsent == 0) break;
        if (clock_.now() >= deadline) {
            systemError_ =
                QStringLiteral("%1: the device server took no bytes").arg(address_.text());
            return -1;
        }
        clock_.sleep(std::chrono::milliseconds(1));
    }
    return static_cast<int>(bytes.size());
}

void NetworkCommDevice::waitForInput(int count, Clock::Duration timeout) {
    const Clock::TimePoint deadline = clock_.now() + timeout;
    (void)pump(0);
    while (static_cast<int>(inbox_.size()) < count && !lineLost_) {
        const int left = millisecondsUntil(clock_, deadline);
        if (left <= 0) return;
        // Everything the socket held is in the inbox, so the socket is
        // readable only once more bytes arrive: poll does not spin.
        if (!pump(left)) return;
    }
}

bool NetworkCommDevice::checkLine() {
    (void)pump(0);
    return !lineLost_;
}

bool NetworkCommDevice::awaitAnswers(std::initializer_list<Setting> settings,
                                     Clock::TimePoint deadline) {
    const auto open = [&] {
        return std::any_of(settings.begin(), settings.end(), [&](Setting setting) {
            const auto answer = session_->answer(setting);
            return answer && answer->state == rfc2217::Answer::State::Asked;
        });
    };
    (void)pump(0);
    while (open()) {
        const int left = millisecondsUntil(clock_, deadline);
        if (left <= 0 || !pump(left)) return false;
    }
    return true;
}

bool NetworkCommDevice::setControl(Setting setting, std::uint8_t code) {
    if (!session_ || controlUnanswered_ || lineLost_) return false;
    // Already in that state by the server's own answer.
    if (const auto known = session_->answer(setting);
        known && known->state == rfc2217::Answer::State::Accepted && known->asked == code)
        return true;
    const Clock::TimePoint deadline = clock_.now() + kControlAnswerTime;
    if (!sendAll(session_->request(setting, code), deadline)) return false;
    if (!awaitAnswers({setting}, deadline)) {
        controlUnanswered_ = true;
        return false;
    }
    return session_->answer(setting)->state == rfc2217::Answer::State::Accepted;
}

bool NetworkCommDevice::setDtr(bool active) {
    return setControl(Setting::Dtr, active ? rfc2217::Control::DtrOn : rfc2217::Control::DtrOff);
}

bool NetworkCommDevice::setRts(bool active) {
    return setControl(Setting::Rts, active ? rfc2217::Control::RtsOn : rfc2217::Control::RtsOff);
}

std::uint32_t NetworkCommDevice::takeLineErrors() {
    if (!session_) return 0;
    (void)pump(0);
    const std::uint8_t state = session_->takeLineState();
    std::uint32_t flags = 0;
    if (state & rfc2217::LineState::Overrun) flags |= LineError::ReceiveOverrun;
    if (state & rfc2217::LineState::ParityError) flags |= LineError::ReceiveParity;
    if (state & rfc2217::LineState::FramingError) flags |= LineError::ReceiveFraming;
    if (state & rfc2217::LineState::Break) flags |= LineError::BreakDetected;
    return flags;
}

bool NetworkCommDevice::close() {
    if (fd_ < 0) return true;
    if (::close(fd_) != 0 && errno != EINTR) {
        systemError_ = SystemErrorText(errno);
        return false;
    }
    fd_ = -1;
    return true;
}

bool NetworkCommDevice::negotiate(const TComm& port, QString* reason) {
    const auto fail = [&](const QString& why) {
        if (reason) *reason = QStringLiteral("%1: %2").arg(address_.text(), why);
        return false;
    };
    if (!session_) return true;
    const Clock::TimePoint deadline = clock_.now() + kNegotiationTime;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(kNegotiationTime).count();
    if (!sendAll(session_->start(), deadline)) return fail(systemError_);
    (void)pump(0);
    while (!session_->comPortAgreed() && !session_->comPortRefused()) {
        const int left = millisecondsUntil(clock_, deadline);
        if (left <= 0) break;
        if (!pump(left)) return fail(systemError_);
    }
    if (session_->comPortRefused())
        return fail(
            QStringLiteral("the device server refused RFC 2217 port control; use tcp:// "
                           "for a raw connection with its own line settings"));
    if (!session_->comPortAgreed())
        return fail(QStringLiteral("the device server did not agree to RFC 2217 port control "
                                   "within %1 s")
                        .arg(seconds));

    std::vector<std::uint8_t> requests;
    std::vector<Setting> line;
    const auto ask = [&](Setting setting, std::uint32_t value) {
        const std::vector<std::uint8_t> bytes = session_->request(setting, value);
        requests.insert(requests.end(), bytes.begin(), bytes.end());
        if (setting != Setting::Dtr && setting != Setting::Rts) line.push_back(setting);
    };
    // Indices beyond their tables leave the device server's setting, as they
    // leave a local port's.
    if (const int rate = BaudRateOfIndex(port.baudIndex); rate > 0) ask(Setting::BaudRate, rate);
    if (port.dataBitsIndex <= 4) ask(Setting::DataSize, 4u + port.dataBitsIndex);
    if (port.parityIndex <= 4) ask(Setting::Parity, rfc2217::Parity::None + port.parityIndex);
    if (port.stopBitsIndex <= 2) {
        constexpr std::array<std::uint8_t, 3> kStop{
            rfc2217::StopSize::One, rfc2217::StopSize::OneAndHalf, rfc2217::StopSize::Two};
        ask(Setting::StopSize, kStop[port.stopBitsIndex]);
    }
    // The modem lines held inactive, as on a local port; sent with the line
    // settings so that their answers need no round trip of their own.
    ask(Setting::Dtr, rfc2217::Control::DtrOff);
    if (!port.rs485.enabled) ask(Setting::Rts, rfc2217::Control::RtsOff);
    if (!sendAll(requests, deadline)) return fail(systemError_);

    (void)pump(0);
    const auto unanswered = [&] {
        return std::any_of(line.begin(), line.end(), [&](Setting setting) {
            return session_->answer(setting)->state == rfc2217::Answer::State::Asked;
        });
    };
    while (unanswered()) {
        const int left = millisecondsUntil(clock_, deadline);
        if (left <= 0) break;
        if (!pump(left)) return fail(systemError_);
    }
    for (Setting setting : line) {
        const rfc2217::Answer answer = *session_->answer(setting);
        if (answer.state == rfc2217::Answer::State::Refused)
            return fail(QStringLiteral("the device server refused %1 %2 (it answered %3)")
                            .arg(rfc2217::SettingName(setting),
                                 rfc2217::SettingValueText(setting, answer.asked),
                                 rfc2217::SettingValueText(setting, answer.answered)));
        if (answer.state == rfc2217::Answer::State::Asked)
            return fail(QStringLiteral("the device server did not confirm %1 %2 within %3 s")
                            .arg(rfc2217::SettingName(setting),
                                 rfc2217::SettingValueText(setting, answer.asked))
                            .arg(seconds));
    }
    // A port without modem lines may leave their requests unanswered; the
    // answers come with the line settings' when they come at all.
    const Clock::TimePoint grace = std::min(deadline, clock_.now() + kControlAnswerTime);
    if (!awaitAnswers({Setting::Dtr, Setting::Rts}, grace)) {
        if (lineLost_) return fail(systemError_);
        controlUnanswered_ = true;
    }
    return true;
}

std::unique_ptr<CommDevice> OpenNetworkCommDevice(const NetworkAddress& address, TComm& port,
                                                  QString* reason) {
    Clock& clock = port.timeSource();
    const auto fail = [&](OpenFailure kind, const QString& why) -> std::unique_ptr<CommDevice> {
        port.openFailure = kind;
        if (reason) *reason = why;
        return nullptr;
    };
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const QByteArray host = address.host.toUtf8();
    const QByteArray service = QByteArray::number(address.port);
    if (const int result = ::getaddrinfo(host.constData(), service.constData(), &hints, &found);
        result != 0)
        return fail(OpenFailure::NotFound,
                    QStringLiteral("%1: %2").arg(address.text(),
                                                 QString::fromLocal8Bit(::gai_strerror(result))));
    const Clock::TimePoint deadline = clock.now() + kConnectTime;
    int fd = -1;
    int error = ECONNREFUSED;
    for (const addrinfo* entry = found; entry != nullptr && fd < 0; entry = entry->ai_next)
        fd = connectTo(*entry, clock, deadline, &error);
    ::freeaddrinfo(found);
    if (fd < 0)
        return fail(isConnectionLoss(error) || error == ECONNREFUSED ? OpenFailure::NotFound
                                                                     : OpenFailure::Other,
                    QStringLiteral("%1: %2").arg(address.text(), SystemErrorText(error)));
    watchConnection(fd);
    auto device = std::make_unique<NetworkCommDevice>(fd, address, ByteMicrosecondsOf(port), clock);
    QString why;
    if (!device->negotiate(port, &why))
        return fail(device->lineLost() ? OpenFailure::NotFound : OpenFailure::Other, why);
    return device;
}

}  // namespace talvo::link
