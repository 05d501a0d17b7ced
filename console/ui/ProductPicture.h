#pragma once

#include <QPixmap>

namespace talvo::console {

// The product: a panel front with its display and a row of LEDs. The splash
// page shows it; every printout carries it as its logo.
[[nodiscard]] QPixmap ProductPicture();

}  // namespace talvo::console
