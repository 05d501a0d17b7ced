#pragma once

#include "common/link/LinkParams.h"

#include <QString>

#include <cstdint>

namespace talvo::link {

enum class TransferKind { Read, Write };

// "<read or write text> <text 10211>: [$ADDR]"; hides the progress window.
[[nodiscard]] QString TransferErrorText(TransferKind kind, std::uint16_t address,
                                        const LinkParams& params);

}  // namespace talvo::link
