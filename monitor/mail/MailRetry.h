#pragma once

#include "monitor/mail/MailTransport.h"

#include <chrono>
#include <optional>

namespace talvo::monitor {

inline constexpr int kMailAttempts = 4;

// The pause before the next attempt after `attemptsMade` attempts, the last
// of which ended with `outcome`; nothing when the mail is given up (or was
// sent). Transient failures wait 5 s, 30 s, then 2 min.
[[nodiscard]] std::optional<std::chrono::milliseconds> MailRetryDelay(SendOutcome outcome,
                                                                      int attemptsMade);

}  // namespace talvo::monitor
