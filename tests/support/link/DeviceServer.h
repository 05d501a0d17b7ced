#pragma once

// A real serial device server for the link's tests and benchmarks: ser2net
// exposing a pseudo-terminal (a simulated panel) as an RFC 2217 port and as
// a raw TCP port on localhost, and a relay that delays what crosses it, as a
// wide-area network does.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

namespace talvo::test {

// A localhost TCP port nobody listens on at the time of the call.
[[nodiscard]] std::uint16_t FreeLocalPort();
// Whether something listens on the localhost TCP port.
[[nodiscard]] bool ListeningOn(std::uint16_t port);

class Ser2Net {
public:
    // The ports are chosen now and kept across restarts.
    explicit Ser2Net(QString devicePath);
    ~Ser2Net();
    Ser2Net(const Ser2Net&) = delete;
    Ser2Net& operator=(const Ser2Net&) = delete;

    // Whether ser2net is installed.
    [[nodiscard]] static bool Installed();

    // Starts it and waits until both ports listen; false with *error if not.
    bool start(QString* error);
    // Ends it, and with it every connection through it.
    void stop();

    [[nodiscard]] std::uint16_t rfc2217Port() const { return rfc2217Port_; }
    [[nodiscard]] std::uint16_t rawPort() const { return rawPort_; }
    [[nodiscard]] QString rfc2217Url() const;
    [[nodiscard]] QString rawUrl() const;

private:
    QString devicePath_;
    QTemporaryDir folder_;
    QProcess process_;
    std::uint16_t rfc2217Port_;
    std::uint16_t rawPort_;
};

// Listens on a free localhost port and passes each connection on to
// `targetPort`, every chunk in both directions `delay` late.
class LatencyRelay {
public:
    LatencyRelay(std::uint16_t targetPort, std::chrono::milliseconds delay);
    ~LatencyRelay();
    LatencyRelay(const LatencyRelay&) = delete;
    LatencyRelay& operator=(const LatencyRelay&) = delete;

    [[nodiscard]] bool listening() const { return listener_ >= 0; }
    [[nodiscard]] std::uint16_t port() const { return port_; }
    // Bytes passed on so far, both directions together.
    [[nodiscard]] long long relayedBytes() const { return relayed_; }

private:
    void run();

    std::uint16_t targetPort_;
    std::chrono::milliseconds delay_;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<long long> relayed_{0};
    std::thread thread_;
};

}  // namespace talvo::test
