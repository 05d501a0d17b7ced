#pragma once

#include "common/platform/Dialogs.h"

namespace talvo {

// True on the platforms without a screen a user could look at (offscreen,
// minimal): tests, CI and runs without a display.
[[nodiscard]] bool HeadlessPlatform();

// The answer nobody gave: the first button of the set.
[[nodiscard]] DialogAnswer FirstButton(MessageButtons buttons);

}  // namespace talvo
