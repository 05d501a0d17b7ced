#pragma once

#include "monitor/ui/logic/AlertContent.h"

#include <QIcon>

namespace talvo::monitor {

// The tray icon: a panel front whose lamp takes the colour of the worst
// condition of any watched panel; green while every one is at rest.
[[nodiscard]] QIcon TrayIconPicture(AlertLevel worst);

}  // namespace talvo::monitor
