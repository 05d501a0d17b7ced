#pragma once

#include "monitor/mail/MailTransport.h"

#include <atomic>
#include <chrono>

namespace talvo::monitor {

// SMTP through libcurl: plain, STARTTLS (required, never optional) or TLS
// from the start; the server's certificate and name are always verified.
// A server that stays silent ends the attempt after `connectLimit` without a
// connection, after `totalLimit` for the whole dialogue; the wait for the
// reply to a QUIT after a failure adds at most half of `totalLimit`, so with
// the defaults every attempt ends within 30 s.
class CurlMailTransport final : public MailTransport {
public:
    static constexpr std::chrono::milliseconds kConnectLimit{10000};
    static constexpr std::chrono::milliseconds kTotalLimit{20000};

    explicit CurlMailTransport(std::chrono::milliseconds connectLimit = kConnectLimit,
                               std::chrono::milliseconds totalLimit = kTotalLimit);

    [[nodiscard]] SendResult send(const MailServer& server, const QString& password,
                                  const QString& from, const QString& to,
                                  const QByteArray& mail) override;
    void cancel() override { cancelled_ = true; }

private:
    std::chrono::milliseconds connectLimit_;
    std::chrono::milliseconds totalLimit_;
    std::atomic<bool> cancelled_{false};
};

}  // namespace talvo::monitor
