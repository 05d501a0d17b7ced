#pragma once

#include "common/link/CommDevice.h"
#include "common/link/NetworkPort.h"
#include "common/link/Rfc2217.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace talvo::link {

struct TComm;

// A serial port on a device server, over a TCP connection: raw bytes, or
// Telnet with the Com Port Control option. Every call is synchronous, as on
// the local device; the socket is polled only within a call. A connection
// that drops is a lost line, as an adapter pulled out.
class NetworkCommDevice final : public CommDevice {
public:
    NetworkCommDevice(int fd, NetworkAddress address, int byteMicroseconds, Clock& clock);
    ~NetworkCommDevice() override;
    NetworkCommDevice(const NetworkCommDevice&) = delete;
    NetworkCommDevice& operator=(const NetworkCommDevice&) = delete;

    [[nodiscard]] int available() override;
    int read(std::span<std::uint8_t> buffer) override;
    // Returns once the bytes have left this machine, so that the caller's
    // wait for the reply does not include time spent in the send queue.
    int write(std::span<const std::uint8_t> bytes) override;
    void waitForInput(int count, Clock::Duration timeout) override;
    [[nodiscard]] bool lineLost() const override { return lineLost_; }
    bool checkLine() override;
    bool setDtr(bool active) override;
    bool setRts(bool active) override;
    std::uint32_t takeLineErrors() override;
    [[nodiscard]] QString systemError() const override { return systemError_; }
    bool close() override;

    // Agrees on the Com Port Control option and sets the port record's line
    // settings and modem lines (DTR off, RTS off unless the record's RS-485
    // mode drives it). False with a reason naming the setting the device
    // server refused or did not confirm.
    bool negotiate(const TComm& port, QString* reason);

    // Longest the device server may take to agree on the option and to
    // answer each line setting.
    static constexpr Clock::Duration kNegotiationTime = std::chrono::seconds(5);
    // Longest a modem-line request may wait for its answer; a server that
    // let the first go unanswered (a port without modem lines) is not asked
    // again, as a local device without them refuses.
    static constexpr Clock::Duration kControlAnswerTime = std::chrono::milliseconds(200);
    static constexpr Clock::Duration kWriteMargin = std::chrono::seconds(1);

private:
    // Takes whatever the socket holds, waiting up to `waitMs` for the first
    // of it; false once the connection is gone.
    bool pump(int waitMs);
    bool sendAll(std::span<const std::uint8_t> bytes, Clock::TimePoint deadline);
    bool awaitAnswers(std::initializer_list<rfc2217::Setting> settings, Clock::TimePoint deadline);
    bool setControl(rfc2217::Setting setting, std::uint8_t code);
    void lose(const QString& why);
    void loseErrno(int error);

    int fd_;
    NetworkAddress address_;
    int byteMicroseconds_;
    Clock& clock_;
    std::optional<rfc2217::Session> session_;
    std::vector<std::uint8_t> inbox_;
    bool lineLost_ = false;
    bool controlUnanswered_ = false;
    QString systemError_;
};

// Connects to the device server (within kConnectTime) and, for rfc2217://,
// sets the line. On failure returns null, a reason and the kind in
// port.openFailure: a server that cannot be reached is NotFound, as an
// adapter that is not plugged in.
[[nodiscard]] std::unique_ptr<CommDevice> OpenNetworkCommDevice(const NetworkAddress& address,
                                                                TComm& port, QString* reason);
inline constexpr std::chrono::seconds kConnectTime{5};

}  // namespace talvo::link
