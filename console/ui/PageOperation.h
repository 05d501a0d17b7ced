#pragma once

#include "common/platform/Dialogs.h"

#include <functional>

namespace talvo::console {

// A page's own read or send. The link reports its own failures and the
// session refuses a second operation, so only an exception is left for the
// page to show.
void RunPageOperation(Dialogs& dialogs, const std::function<bool()>& operation);

}  // namespace talvo::console
