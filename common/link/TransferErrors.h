#pragma once

#include "common/link/LinkParams.h"

#include <QString>

#include <cstdint>

namespace talvo::link {

enum class TransferKind { Read, Write };

// The program's wording of a failed read or write at `address`
// (params.wordFailure); hides the progress window.
[[nodiscard]] QString TransferErrorText(TransferKind kind, std::uint16_t address,
                                        const LinkParams& params);

}  // namespace talvo::link
