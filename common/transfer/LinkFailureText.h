#pragma once

#include "common/link/LinkFailure.h"

#include <QString>

#include <functional>

namespace talvo::transfer {

// The configuration programs' wording of a link failure, from their language
// file: "<10209 read|10210 write> <10211>: [$ADDR]" for a failed block, 10205
// for a port that would not open, 10212 for an unsupported release, 10213
// for a model that differs from the customer's.
[[nodiscard]] QString LinkFailureText(const link::LinkFailure& failure,
                                      const std::function<QString(int)>& text);

// LinkFailureText bound to `text`, for LinkParams::wordFailure.
[[nodiscard]] std::function<QString(const link::LinkFailure&)> LinkFailureWording(
    std::function<QString(int)> text);

}  // namespace talvo::transfer
