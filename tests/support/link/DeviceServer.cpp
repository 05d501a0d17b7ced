#include "tests/support/link/DeviceServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <deque>
#include <vector>

namespace talvo::test {

namespace {

sockaddr_in LocalAddress(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

sockaddr* AsSocketAddress(sockaddr_in& address) {
    return reinterpret_cast<sockaddr*>(&address);  // NOLINT: the sockets API's own cast
}

std::uint16_t BoundPort(int fd) {
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    if (::getsockname(fd, AsSocketAddress(bound), &length) != 0) return 0;
    return ntohs(bound.sin_port);
}

}  // namespace

std::uint16_t FreeLocalPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return 0;
    sockaddr_in address = LocalAddress(0);
    std::uint16_t port = 0;
    if (::bind(fd, AsSocketAddress(address), sizeof address) == 0) port = BoundPort(fd);
    ::close(fd);
    return port;
}

bool ListeningOn(std::uint16_t port) {
    // The kernel's table, so that looking does not open a connection (which
    // ser2net would answer by opening the device).
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile file(QString::fromLatin1(table));
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString wanted = QStringLiteral(":%1").arg(port, 4, 16, QLatin1Char('0')).toUpper();
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            // local_address is the second field, the state (0A: LISTEN) the fourth.
            if (fields.size() > 3 && QString::fromLatin1(fields[1]).endsWith(wanted) &&
                fields[3] == "0A")
                return true;
        }
    }
    return false;
}

Ser2Net::Ser2Net(QString devicePath)
    : devicePath_(std::move(devicePath)), rfc2217Port_(FreeLocalPort()), rawPort_(FreeLocalPort()) {
    // Two calls may hand out the same port once the first is closed again.
    while (rawPort_ == rfc2217Port_) rawPort_ = FreeLocalPort();
}

Ser2Net::~Ser2Net() { stop(); }

bool Ser2Net::Installed() {
    return !QStandardPaths::findExecutable(
                QStringLiteral("ser2net"),
                {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/bin"),
                 QStringLiteral("/usr/local/sbin")})
                .isEmpty();
}

QString Ser2Net::rfc2217Url() const {
    return QStringLiteral("rfc2217://127.0.0.1:%1").arg(rfc2217Port_);
}

QString Ser2Net::rawUrl() const { return QStringLiteral("tcp://127.0.0.1:%1").arg(rawPort_); }

bool Ser2Net::start(QString* error) {
    const auto fail = [&](const QString& why) {
        if (error)
            *error = why + QStringLiteral(": ") +
                     QString::fromLocal8Bit(process_.readAllStandardError());
        stop();
        return false;
    };
    if (!folder_.isValid()) return fail(QStringLiteral("no temporary folder"));
    // The line as the panel's: 9600 8E1, no modem control. One user at a
    // time; a newcomer takes over a connection its predecessor left behind.
    const QString connector = QStringLiteral("serialdev,%1,9600e81,local").arg(devicePath_);
    const QString configuration = QStringLiteral(
                                      "connection: &rfc2217\n"
                                      "  accepter: telnet(rfc2217),tcp,127.0.0.1,%1\n"
                                      "  connector: %3\n"
                                      "  options:\n"
                                      "    kickolduser: true\n"
                                      "connection: &raw\n"
                                      "  accepter: tcp,127.0.0.1,%2\n"
                                      "  connector: %3\n"
                                      "  options:\n"
                                      "    kickolduser: true\n")
                                      .arg(rfc2217Port_)
                                      .arg(rawPort_)
                                      .arg(connector);
    const QString configPath = folder_.filePath(QStringLiteral("ser2net.yaml"));
    QFile file(configPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(configuration.toUtf8()) < 0 || !file.flush())
        return fail(QStringLiteral("cannot write %1").arg(configPath));
    file.close();
    const QString program = QStandardPaths::findExecutable(
        QStringLiteral("ser2net"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                    QStringLiteral("/usr/bin"), QStringLiteral("/usr/local/sbin")});
    if (program.isEmpty()) return fail(QStringLiteral("ser2net is not installed"));
    // In the foreground, no UUCP lock files, its own pid file.
    process_.setProgram(program);
    process_.setArguments({QStringLiteral("-n"), QStringLiteral("-u"), QStringLiteral("-c"),
                           configPath, QStringLiteral("-P"),
                           folder_.filePath(QStringLiteral("ser2net.pid"))});
    process_.start();
    if (!process_.waitForStarted(10000)) return fail(QStringLiteral("ser2net did not start"));
    QDeadlineTimer deadline(10000);
    while (!ListeningOn(rfc2217Port_) || !ListeningOn(rawPort_)) {
        if (deadline.hasExpired() || process_.state() != QProcess::Running)
            return fail(QStringLiteral("ser2net does not listen on %1 and %2")
                            .arg(rfc2217Port_)
                            .arg(rawPort_));
        QThread::msleep(10);
    }
    return true;
}

void Ser2Net::stop() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

LatencyRelay::LatencyRelay(std::uint16_t targetPort, std::chrono::milliseconds delay)
    : targetPort_(targetPort), delay_(delay) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = LocalAddress(0);
    if (listener_ < 0 || ::bind(listener_, AsSocketAddress(address), sizeof address) != 0 ||
        ::listen(listener_, 4) != 0) {
        if (listener_ >= 0) ::close(listener_);
        listener_ = -1;
        return;
    }
    port_ = BoundPort(listener_);
    thread_ = std::thread([this] { run(); });
}

LatencyRelay::~LatencyRelay() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) ::close(listener_);
}

void LatencyRelay::run() {
    using Clock = std::chrono::steady_clock;
    struct Chunk {
        Clock::time_point due;
        std::vector<std::uint8_t> bytes;
    };
    while (!stop_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, 50) <= 0) continue;
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        const int server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in target = LocalAddress(targetPort_);
        if (server < 0 || ::connect(server, AsSocketAddress(target), sizeof target) != 0) {
            if (server >= 0) ::close(server);
            ::close(client);
            continue;
        }
        const int on = 1;
        (void)::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        (void)::setsockopt(server, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // [0]: client to server, [1]: server to client.
        std::array<std::deque<Chunk>, 2> queues;
        const std::array<int, 2> from{client, server};
        const std::array<int, 2> to{server, client};
        bool open = true;
        while (open && !stop_) {
            const Clock::time_point now = Clock::now();
            for (std::size_t d = 0; d < 2; ++d) {
                while (!queues[d].empty() && queues[d].front().due <= now) {
                    const auto& bytes = queues[d].front().bytes;
                    if (::send(to[d], bytes.data(), bytes.size(), MSG_NOSIGNAL) !=
                        static_cast<ssize_t>(bytes.size()))
                        open = false;
                    relayed_ += static_cast<long long>(bytes.size());
                    queues[d].pop_front();
                }
            }
            int waitMs = 50;
            for (const auto& queue : queues)
                if (!queue.empty())
                    waitMs = std::min<int>(
                        waitMs, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(
                                                     queue.front().due - now)
                                                     .count()));
            std::array<pollfd, 2> entries{pollfd{client, POLLIN, 0}, pollfd{server, POLLIN, 0}};
            if (::poll(entries.data(), entries.size(), std::max(waitMs, 0)) <= 0) continue;
            for (std::size_t d = 0; d < 2; ++d) {
                if ((entries[d].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
                std::array<std::uint8_t, 4096> buffer{};
                const ssize_t count = ::recv(from[d], buffer.data(), buffer.size(), 0);
                if (count <= 0) {
                    open = false;
                    continue;
                }
                queues[d].push_back(
                    {Clock::now() + delay_,
                     std::vector<std::uint8_t>(buffer.begin(), buffer.begin() + count)});
            }
        }
        ::close(client);
        ::close(server);
    }
}

}  // namespace talvo::test
