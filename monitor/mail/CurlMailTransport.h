#pragma once

#include "monitor/mail/MailTransport.h"

#include <atomic>
#include <chrono>

namespace talvo::monitor {

// SMTP through libcurl: plain, STARTTLS (required, never optional) or TLS
// from the start; the server's certificate and name are always verified.
class CurlMailTransport final : public MailTransport {
public:
    explicit CurlMailTransport(std::chrono::seconds connectTimeout = std::chrono::seconds(10),
                               std::chrono::seconds totalTimeout = std::chrono::seconds(60));

    [[nodiscard]] SendResult send(const MailServer& server, const QString& password,
                                  const QString& from, const QString& to,
                                  const QByteArray& mail) override;
    void cancel() override { cancelled_ = true; }

private:
    std::chrono::seconds connectTimeout_;
    std::chrono::seconds totalTimeout_;
    std::atomic<bool> cancelled_{false};
};

}  // namespace talvo::monitor
