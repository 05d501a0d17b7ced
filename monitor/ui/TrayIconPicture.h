#pragma once

#include "monitor/ui/logic/AlertContent.h"

#include <QIcon>

namespace talvo::monitor {

// The tray icon: a panel front whose lamp takes the colour of the worst
// alert the operator has not seen yet.
[[nodiscard]] QIcon TrayIconPicture(AlertLevel worstUnseen);

}  // namespace talvo::monitor
