#pragma once

#include <QIcon>

class QStyle;

namespace talvo::console {

// The icon of page-tree node `position`; the root has none.
[[nodiscard]] QIcon PageNodeIcon(const QStyle& style, int position);

}  // namespace talvo::console
