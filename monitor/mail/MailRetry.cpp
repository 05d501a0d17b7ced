#include "monitor/mail/MailRetry.h"

#include <array>

namespace talvo::monitor {

std::optional<std::chrono::milliseconds> MailRetryDelay(SendOutcome outcome, int attemptsMade) {
    using namespace std::chrono_literals;
    static constexpr std::array<std::chrono::milliseconds, kMailAttempts - 1> kPauses{5s, 30s,
                                                                                      120s};
    if (outcome != SendOutcome::Transient) return std::nullopt;
    if (attemptsMade < 1 || attemptsMade >= kMailAttempts) return std::nullopt;
    return kPauses[static_cast<std::size_t>(attemptsMade - 1)];
}

}  // namespace talvo::monitor
